#pragma once

#include <QCursor>

// The program's own mouse pointer (cursor resource 101): a white hand with a black outline, index
// finger up, 32 x 32 with its hot spot at (6, 0).
namespace Cursors {

QCursor hand();

}  // namespace Cursors
