// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/errortext.h"

namespace beltsizer {

// Closes a message with a full stop, comparing bytes unsigned so that UTF-8 ones count as larger.
std::string errorBoxMessage(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

} // namespace beltsizer
