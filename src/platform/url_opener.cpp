/*
 * Copies each address into a list, which take() hands over and leaves empty.
 */
#include "platform/url_opener.h"

#include <utility>

namespace convoy::platform {

bool RecordingUrlOpener::open(std::string_view url) {
    opened_.emplace_back(url);
    return true;
}

std::vector<std::string> RecordingUrlOpener::take() { return std::exchange(opened_, {}); }

}  // namespace convoy::platform
