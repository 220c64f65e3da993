/*
 * Carries the details of a failed sort beside a short fixed message, and turns them into text on
 * request.
 */
#include "quorframework/Ordering/QuorOrdererSortingException.h"

namespace QuorFramework {

QuorOrdererSortingException::QuorOrdererSortingException(QuorSortingFailure failure)
    : Exception("failed to order, use editor tool menu to get more info"), QuorSortingFailure(std::move(failure)) {}

std::string QuorOrdererSortingException::GetFullMsg() const {
    std::string text = fmt::format("failed to order\ndesc: {}\nsystems priority: {}\ntype: ", Desc.value_or(""),
                                   SystemsPriority ? std::to_string(*SystemsPriority) : "");
    // The first kind of failure whose fields are filled picks the text. A failure that holds only
    // a priority ends in a plain "unknown".
    if (SelfCyclicItem) {
        text += "self-cyclic\n" + SelfCyclicItem->Name();
    } else if (Cycle) {
        text += "cycle\n";
        // A path of A, B, A reads "-> A -> B -> A ", each system running before the next.
        for (Core::TypeId system : *Cycle)
            text += fmt::format("-> {} ", system.Name());
    } else if (IssuePrevItem && IssueNextItem && IssueOrder) {
        text += fmt::format("unknown\n{} must go before {}.\nresulted order:\n", IssuePrevItem->FullName(),
                            IssueNextItem->FullName());
        for (Core::TypeId system : *IssueOrder)
            text += system.Name() + ",\n";
    } else {
        text += "unknown";
    }
    return text;
}

} // namespace QuorFramework
