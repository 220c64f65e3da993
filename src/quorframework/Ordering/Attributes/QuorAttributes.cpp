/*
 * Builds the two ordering attributes that carry a priority, and refuses a negative one with an
 * exception; 0 is allowed.
 */
#include "quorframework/Ordering/Attributes/QuorAttributes.h"

#include "core/Exception.h"

namespace QuorFramework {

namespace {

int CheckedPriority(int priority) {
    if (priority < 0)
        throw Core::Exception("priority must be >= 0");
    return priority;
}

} // namespace

QuorBeforeAllAttribute::QuorBeforeAllAttribute(int priority) : Priority(CheckedPriority(priority)) {}

QuorAfterAllAttribute::QuorAfterAllAttribute(int priority) : Priority(CheckedPriority(priority)) {}

} // namespace QuorFramework
