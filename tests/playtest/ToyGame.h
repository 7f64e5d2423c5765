/*
 * A minimal game whose result depends on nothing but the height of one tap, for exercising play
 * sessions. Its phase goes from MAIN_MENU through GAME to a result, and Continue reloads the
 * scene, which builds the component anew. What outlives a reload, such as the level and the load
 * count, is kept by GameManager and Scene.
 */
#pragma once

#include "app/Catalog.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widgets.h"
#include "framework/GameManager.h"

namespace Tarvo::Playtest {

/// Claim, press Start, then tap: the top third of the screen wins, the bottom third loses and the middle reloads.
class ToyGame final : public Component {
public:
    static CatalogEntry Entry() {
        return {"toy", {[] { Scene::Add("Toy").Add<ToyGame>(); }}};
    }

    void OnStart() override {
        GameManager::ChangePhase(GamePhase::MAIN_MENU);
        Scene::Add("Camera").Add<Camera>();
        Scene::Add("Ball", {0, 0, 5}).tag = "Player";
        AddButton("Start", [] { GameManager::ChangePhase(GamePhase::GAME); });
        // Claim appears on the first load alone, at the same place as Start.
        if (Scene::LoadCount() == 1) AddButton("Claim", [] {});
    }

    void OnFrame() override {
        if (Keys::Pressed(Key::R)) Scene::Reload();
        if (Keys::Pressed(Key::D) || Keys::Pressed(Key::N) || Keys::Pressed(Key::A))
            GameManager::SetCurrentLevel(-1000);
        // The phase leaves GAME as soon as a tap decides the result, so further taps are ignored.
        if (GameManager::CurrentPhase() != GamePhase::GAME || !Pointer::Pressed()) return;

        const int third = ToInt(3 * Pointer::Position().y / Screen::Height());
        if (third == 1) return Scene::Reload();
        GameManager::ChangePhase(third > 1 ? GamePhase::SUCCESS : GamePhase::FAILURE);
        After(0.5f, [this, third] {
            AddButton("Continue", [third] {
                // The level rises when Continue is pressed, not when the game is won, and it has
                // to rise before the reload.
                if (third > 1) GameManager::SetCurrentLevel(GameManager::CurrentLevel() + 1);
                Scene::Reload();
            });
        });
    }

private:
    void AddButton(const char* name, const std::function<void()>& action) {
        Button& button = Ui::AddButton(Owner(), name, {540, 400}, {600, 200}, kWhite, name);
        button.onClick = [action, &button] {
            // Hidden before the action runs, so a second press can't raise the level twice while a
            // reload is on its way.
            button.Owner().SetActive(false);
            action();
        };
    }
};

}  // namespace Tarvo::Playtest
