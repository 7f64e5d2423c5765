/*
 * Finds the object behind a contact's other collider, or that of its enabled body.
 */
#include "engine/physics/Contact.h"

#include "engine/physics/Collider.h"

namespace Tarvo {

Object& Contact::Other() const {
    return other.Owner();
}

Object& Contact::OtherBodyObject() const {
    const Ref<Body> body = other.AttachedBody();
    return body ? body->Owner() : Other();
}

}  // namespace Tarvo
