#pragma once
// A stable sort that allocates nothing, for the short or nearly sorted lists a frame sorts:
// std::stable_sort takes a scratch buffer from the heap on every call.

#include <algorithm>
#include <iterator>

namespace platform {

/// Sorts [first, last) by `less`, keeping equal elements in their order, in place: each element
/// moves back past the ones greater than it (quick on a list that is nearly in order).
template <class Iterator, class Less>
void stableSortInPlace(Iterator first, Iterator last, Less less) {
    for (Iterator next = first; next != last; ++next)
        std::rotate(std::upper_bound(first, next, *next, less), next, std::next(next));
}

} // namespace platform
