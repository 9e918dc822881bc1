// The order the Tab key walks a window's controls in, from their containers, pages and order
// numbers.
#include "kit/TabOrder.h"

#include <gtest/gtest.h>

#include <vector>

using kit::TabPlace;

TEST(TabOrder, ByContainerPageAndNumber)
{
    const struct
    {
        const char* name;
        std::vector<TabPlace> places;
        std::vector<int> order;
    } cases[] = {
        {"nothing", {}, {}},
        {"the window's controls by number, not by creation", {{-1, 0, 2}, {-1, 0, 0}, {-1, 0, 1}}, {1, 2, 0}},
        {"ties in creation order", {{-1, 0, 1}, {-1, 0, 0}, {-1, 0, 1}}, {1, 0, 2}},
        {"a group's controls right after the group, before the window's next",
         {{-1, 0, 0}, {-1, 0, 1}, {0, 0, 1}, {0, 0, 0}},
         {0, 3, 2, 1}},
        // 0: the tab panel; its pages one after another, each page by its own numbers.
        {"a tab panel page by page",
         {{-1, 0, 5}, {0, 2, 0}, {0, 1, 8}, {0, 1, 3}, {-1, 0, 0}, {-1, 0, 9}, {0, 2, 8}},
         {4, 0, 3, 2, 1, 6, 5}},
        {"a group on a page",
         {{-1, 0, 0}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {1, 0, 0}, {0, 2, 0}},
         {0, 2, 1, 4, 3, 5}},
        {"a group in a group", {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {-1, 0, 1}}, {0, 1, 2, 3}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(kit::tabOrder(k.places), k.order) << k.name;
}
