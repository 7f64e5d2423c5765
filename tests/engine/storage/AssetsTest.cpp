/*
 * Checks that JSON assets are parsed, cached and converted to typed values, and that errors can be
 * understood by whoever edits the file. Each text goes into a temporary folder as level.json and
 * is loaded from there through Assets. One test reads good values after the file has been spoilt,
 * and the other runs a table of faulty texts and expects an Error that starts with the file name
 * and the place.
 */
#include "engine/storage/Assets.h"

#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace Tarvo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class AssetsTest : public EngineTest {
protected:
    // Calls UseFolder on each load although the path stays the same. The fault table relies on
    // this to have new text under the same name read afresh, while a bare LoadJson gives the value
    // parsed before.
    Json Load(std::string_view text) {
        folder.Write("level.json", text);
        Assets::UseFolder(folder.Path());
        return Assets::LoadJson("level.json");
    }

    TempFolder folder;
};

TEST_F(AssetsTest, ReadsValuesAndParsesAFileOnlyOnce) {
    Load(R"({"size": [1, 2.5, -3], "rows": [{"n": 4}, {"n": 5}], "tint": "#FF800033", "sky": "#102030"})");
    // No longer JSON, so the next load succeeds only if it doesn't read the file again.
    folder.Write("level.json", "broken since");

    const Json level = Assets::LoadJson("level.json");
    EXPECT_THAT(level["size"].Vec3(), IsAt({1, 2.5f, -3}));
    EXPECT_EQ(level["rows"].Items().at(1)["n"].Int(), 5);
    // The last two of eight digits are the opacity: 0x33 is 51, and 51 / 255 is 0.2. Six digits
    // leave it at the default.
    EXPECT_EQ(level["tint"].Color(), Color::Hex(0xFF8000, 0.2f));
    EXPECT_EQ(level["sky"].Color(), Color::Hex(0x102030));
    EXPECT_FALSE(level.Has("columns"));
}

TEST_F(AssetsTest, EveryFaultIsOneLineThatNamesTheFileAndThePlace) {
    const struct {
        // Numbers fail at different stages: 1e999 is too large for a double and stops the parser,
        // whereas 1e39 parses but exceeds a float, and 3000000000 exceeds an int, whose limit is
        // 2147483647.
        const char* text;
        // Runs on the parsed value. It is empty where the text itself is at fault, because loading
        // throws before it is called.
        void (*use)(const Json&);
        const char* message;
    } cases[] = {
        {"", [](const Json&) {}, "parse error"},
        {"{\n\"a\": \"1\n}", [](const Json&) {}, "parse error at line 3"},
        {"[1e999]", [](const Json&) {}, "number overflow"},
        {"[]", [](const Json& j) { j["a"]; }, "expected an object"},
        {R"({"a": {}})", [](const Json& j) { j["a"]["b"]; }, "a: \"b\" is missing"},
        {R"({"a": [{"n": 1.5}]})", [](const Json& j) { j["a"][0]["n"].Int(); }, "a[0].n: expected a whole number"},
        {"[3000000000]", [](const Json& j) { j[0].Int(); }, "[0]: the number is too large"},
        {"[1]", [](const Json& j) { j[1]; }, "no item 1"},
        {"[1, 2]", [](const Json& j) { j.Vec3(); }, "expected [x, y, z]"},
        {R"([1, 2, "3"])", [](const Json& j) { j.Vec3(); }, "[2]: expected a number"},
        {R"("#12345G")", [](const Json& j) { j.Color(); }, "expected a colour"},
        {"[7, 7]", [](const Json& j) { j[1].Reject("used twice"); }, "[1]: used twice"},
        // Cut short, not text at all, or a value of another kind where one was expected.
        {R"([{"a": [1, 2)", [](const Json&) {}, "parse error at line 1"},
        {"\x89PNG\r\n\x1a\n\xff\xfe", [](const Json&) {}, "parse error"},
        {"[\"\xff\"]", [](const Json&) {}, "parse error at line 1, column 3"},
        {R"({"a": {"b": 1}})", [](const Json& j) { j["a"].Items(); }, "a: expected a list"},
        {R"({"a": 1})", [](const Json& j) { j["a"].Text(); }, "a: expected a text"},
        {R"({"a": "yes"})", [](const Json& j) { j["a"].Bool(); }, "a: expected true or false"},
        {R"({"a": null})", [](const Json& j) { j["a"].Float(); }, "a: expected a number"},
        {"[1e39]", [](const Json& j) { j[0].Float(); }, "[0]: the number is too large"},
        {"[-3000000000]", [](const Json& j) { j[0].Int(); }, "[0]: the number is too large"},
        {"[]", [](const Json&) { Assets::LoadList<int>("level.json", [](const Json& item) { return item.Int(); }); },
         "the list must not be empty"},
    };
    for (const auto& fault : cases) {
        const auto oneLine = AllOf(HasSubstr(std::string("level.json: ") + fault.message), Not(HasSubstr("\n")));
        // Loading happens inside the lambda so that faults of the parser and faults of the later
        // use are caught alike.
        EXPECT_THAT([&] { fault.use(Load(fault.text)); }, ThrowsMessage<Error>(oneLine));
    }
    EXPECT_THAT([] { Assets::LoadJson("absent.json"); }, ThrowsMessage<Error>(HasSubstr("absent.json")));
    // A folder of that name exists but can't be read as a file, which is a different failure from
    // an absent one.
    std::filesystem::create_directory(folder / "folder.json");
    EXPECT_THAT([] { Assets::LoadJson("folder.json"); }, ThrowsMessage<Error>(HasSubstr("cannot read the asset")));
}

}  // namespace
}  // namespace Tarvo
