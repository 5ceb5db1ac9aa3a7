// The pictures of the three kinds of staff-group marks that the "Staff Groups" dialog shows: two
// short staves joined at the left by a plain bar (1), a bracket with hooks (2) or a brace (3).
#pragma once

#include <QPixmap>

namespace StaffGroupPicture {

// The size of a picture at 96 dots per inch, in pixels.
constexpr int kWidth = 48;
constexpr int kHeight = 64;

// The picture of a mark kind (1 to 3) at `scale` times its size at 96 dots per inch, drawn for a
// screen of that device pixel ratio.
QPixmap Draw(int kind, qreal scale, qreal devicePixelRatio = 1.0);

} // namespace StaffGroupPicture
