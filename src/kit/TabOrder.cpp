#include "kit/TabOrder.h"

#include <algorithm>
#include <tuple>

namespace kit {

std::vector<int> tabOrder(const std::vector<TabPlace>& places)
{
    const int count = int(places.size());
    // Each container's controls, by page and order number: the window's under -1, kept at the end.
    std::vector<std::vector<int>> inside(std::size_t(count) + 1);
    const auto slot = [count](int container) {
        return container >= 0 && container < count ? std::size_t(container) : std::size_t(count);
    };
    for (int i = 0; i < count; ++i)
        inside[slot(places[std::size_t(i)].container)].push_back(i);
    for (std::vector<int>& controls : inside)
        std::stable_sort(controls.begin(), controls.end(), [&places](int a, int b) {
            const TabPlace& x = places[std::size_t(a)];
            const TabPlace& y = places[std::size_t(b)];
            return std::tie(x.page, x.tabIndex) < std::tie(y.page, y.tabIndex);
        });
    std::vector<int> order;
    order.reserve(std::size_t(count));
    // Depth first, without recursion: a container's controls come right after it.
    std::vector<int> pending(inside.back().rbegin(), inside.back().rend());
    while (!pending.empty()) {
        const int i = pending.back();
        pending.pop_back();
        order.push_back(i);
        const std::vector<int>& controls = inside[std::size_t(i)];
        pending.insert(pending.end(), controls.rbegin(), controls.rend());
    }
    return order;
}

} // namespace kit
