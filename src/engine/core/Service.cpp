/*
 * Keeps the services in order of creation, runs those that are Systems in that order at each
 * stage, and destroys them from the back.
 */
#include "engine/core/Service.h"

#include <vector>

namespace Tarvo::Detail {
namespace {

struct Registration {
    System* system;
    void (*destroy)();
};

std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

}  // namespace

void RegisterService(System* system, void (*destroy)()) {
    Registrations().push_back({system, destroy});
}

void RunSystems(Stage stage) {
    // By index: a system may be the first user of another service.
    for (std::size_t i = 0; i < Registrations().size(); ++i) {
        // Services that are not Systems are registered with null, for destruction alone.
        if (System* system = Registrations()[i].system) system->Run(stage);
    }
}

void DestroyServices() {
    while (!Registrations().empty()) {
        const Registration last = Registrations().back();
        // Removed before the call, so a service first made inside a destructor lands at the back
        // and is destroyed next.
        Registrations().pop_back();
        last.destroy();
    }
}

}  // namespace Tarvo::Detail
