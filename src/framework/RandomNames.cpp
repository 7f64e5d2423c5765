/*
 * Deals names in list order from a random start. The position lives in a service that is built on
 * the first GetName, and each call moves it on by one.
 */
#include "framework/RandomNames.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"

namespace Tarvo::RandomNames {
namespace {

// The size is written out, so it has to change with the list: a name fewer would leave a null
// pointer at the end, from which GetName cannot build a string. Names may repeat, as Jan does.
constexpr std::array<const char*, 100> randomNames{
    "Larry",     "Jan",       "Tom",     "Doreen",   "Ebony",    "Katherine", "Lela",      "Wendy ",  "Rachael",
    "Emilio",    "Lonnie",    "Camille", "Angela",   "Harriet",  "Kimberly",  "Willis",    "Donna",   "Timothy",
    "Ruby",      "Alison",    "Mindy",   "Lena",     "Cristina", "Kerry",     "Tricia",    "Benny",   "Rodney",
    "Marc",      "Ron",       "Kelly",   "Roland",   "Janet",    "Leo",       "Samantha",  "Melvin",  "Jordan",
    "Linda",     "Sue",       "Jackie",  "Dawn",     "Annie",    "Jana",      "Constance", "Lois",    "Cecilia",
    "Sonya",     "Kay",       "Clinton", "Mark",     "Candace",  "Deanna",    "Julius",    "Grace",   "Doyle",
    "Delia",     "Elijah",    "Brad",    "Lloyd",    "Hope",     "Tasha",     "Lana",      "Douglas", "Floyd",
    "Saul",      "Sophie",    "Carole",  "Florence", "Pearl",    "Elisa",     "Juanita",   "Kari",    "Opal",
    "Genevieve", "Josephine", "Bethany", "Ora",      "Eddie",    "Toby",      "Austin",    "Garry",   "Todd",
    "Clara",     "Marta",     "Pablo",   "Andrew",   "Bennie",   "Charlene",  "Cecelia",   "Moses",   "Bernice",
    "Mildred",   "Megan",     "Winston", "Nina",     "Jan",      "Gladys",    "Trevor",    "Brent",   "Andrea",
    "Phillip"};

struct Cursor {
    int index;

    Cursor() {
        // Seeding comes before the draw; otherwise the start would follow from whatever seed the
        // generator already had.
        SeedRandom(Clock::Current().LowTicks());
        index = Random().Int(0, Count(randomNames));
    }
};

}  // namespace

std::string GetName() {
    int& index = Service<Cursor>().index;
    // The exchange returns the old position and stores the next: at 99 it deals Phillip and stores
    // 100 % 100 = 0, so Larry follows.
    return randomNames[std::exchange(index, (index + 1) % Count(randomNames))];
}

}  // namespace Tarvo::RandomNames
