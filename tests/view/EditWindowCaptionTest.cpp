// The caption names the caret's staff and layer once a section has more than one of either.
#include "view/ViewStrings.h"

#include <gtest/gtest.h>

namespace {

TEST(EditWindowCaption, Table)
{
    struct Case {
        int staves;
        int staff;
        int layers;
        int layer;
        const char* caption;  // nullptr: the caption stays as it is
    };
    const Case cases[] = {
        {1, 0, 1, 0, nullptr},
        {1, 0, 2, 0, "Layer 1"},
        {1, 0, 4, 3, "Layer 4"},
        {3, 1, 1, 0, "Staff 2"},
        {3, 2, 2, 1, "Staff 3, Layer 2"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> caption =
            StaffLayerCaption(QStringLiteral("Layer %d"), QStringLiteral("Staff %d"),
                              QStringLiteral("Staff %d, Layer %d"), c.staves, c.staff, c.layers, c.layer);
        EXPECT_EQ(caption.value_or(QString()), QString::fromLatin1(c.caption)) << c.staves << ' ' << c.layers;
        EXPECT_EQ(caption.has_value(), c.caption != nullptr);
    }
}

} // namespace
