// The ways between the screens. Each is tried once, and whether it led there shows on the screen afterwards.
#pragma once

#include <string_view>

#include "devserver/house/account.h"
#include "sim/faults/hands.h"
#include "sim/faults/screen.h"

namespace baize::faults {

void SignIn(Hands& hands, const Screen& screen, const house::Account& account);
void CloseDialogs(Hands& hands, const Screen& screen);
void OpenTable(Hands& hands, const Screen& screen, std::string_view game);

}  // namespace baize::faults
