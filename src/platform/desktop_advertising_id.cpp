/*
 * Answers a request for the advertising id with one engine message to the named object: an error
 * while tracking is limited, otherwise the stored id. A missing id is made from random bytes and
 * saved before it is sent.
 */
#include "platform/desktop_advertising_id.h"

#include <array>
#include <cstdint>
#include <random>

#include "platform/engine.h"
#include "platform/engine_message.h"
#include "platform/services.h"

namespace convoy::platform {

void DesktopAdvertisingId::GetGaid(std::string_view objectName) {
    PreferenceStore& prefs = Prefs();
    // Checked first, so no id is made while the limit is set; one already stored is left in place.
    if (prefs.getInt(KeyLimitAdTracking, 0) == 1) {
        SendEngineMessage(engine(), objectName, SubmitError, "ad tracking is limited");
        return;
    }
    std::string id = prefs.getString(KeyId);
    if (id.empty()) {
        id = NewUuid();
        prefs.setString(KeyId, id);
        prefs.save();
    }
    SendEngineMessage(engine(), objectName, SubmitGaid, id);
}

std::string DesktopAdvertisingId::NewUuid() {
    std::random_device entropy;
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(entropy() & 0xFFU);
    // Keeps the low four bits and sets the high ones: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0FU) | 0x40U);  // version 4
    // Keeps the low six bits: 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3FU) | 0x80U);  // the standard variant
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4U];
        text += kHex[bytes[i] & 0x0FU];
    }
    return text;
}

std::string RedactedId(std::string_view id) {
    constexpr std::size_t kShown = 4;
    if (id.empty()) return "(none)";
    return std::string(id.substr(0, std::min(kShown, id.size()))) + "…";
}

}  // namespace convoy::platform
