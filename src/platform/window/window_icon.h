// The application's icon: a chip on the felt.
#pragma once

#include <QIcon>

namespace baize {

QIcon WindowIcon();

}  // namespace baize
