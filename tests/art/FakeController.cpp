/*
 * Searches from the newest write back; a field not yet written reads 0.
 */
#include "FakeController.h"

double FakeController::getField(const std::string& name) const {
    for (auto it = writes.rbegin(); it != writes.rend(); ++it) {
        if (it->name == name) {
            return it->value;
        }
    }
    return 0;
}
