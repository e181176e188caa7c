/*
 * Carries out the script's consent, remote, vpn and dialog commands on the game's controllers and
 * reports the related state for the dump. The command functions return nothing on success or a
 * message, which the driver turns into a stop. The state functions only read, and those that need
 * a controller give null when the scene has none. The network interface names are process-wide
 * rather than part of a scene, so they can be set before a game starts.
 */
#include "driver/publisher_command.h"

#include "ads/ad_chain_links.h"
#include "platform/network_interfaces.h"
#include "services/firebase_remote_config_controller.h"
#include "services/mobile_native_popups_controller.h"
#include "services/network_stats_sender.h"
#include "services/vpn_checker_controller.h"
#include "ui/ui_consent_dialog.h"
#include "ui/ui_native_dialog.h"

namespace convoy::driver {
namespace {

const std::vector<std::string> kPlainInterfaces{"lo", "eth0"};

std::optional<std::string> Consent(const ScriptCommand& command) {
    UIConsentDialog* dialog = UIConsentDialog::InstanceAwake();
    if (dialog == nullptr) return "the scene has no consent dialog";
    // The words are not checked here: whatever is not "ads" counts as analytics, and whatever is
    // not "yes" as a refusal.
    dialog->Answer(command.args[0] == "ads", command.args[1] == "yes");
    return std::nullopt;
}

std::optional<std::string> Remote(const ScriptCommand& command) {
    FirebaseRemoteConfigController* remote = FirebaseRemoteConfigController::InstanceAwake();
    if (remote == nullptr) return "the scene has no remote configuration";
    if (command.name == "remote fail") {
        remote->FailNextFetch();
    } else {
        remote->SetFetchedValue(command.args[0], command.args[1]);
    }
    return std::nullopt;
}

std::optional<std::string> Vpn(const ScriptCommand& command) {
    // Starts from the plain list each time and replaces the whole set, so repeated "on" commands
    // do not pile up tunnels and "off" needs no removal.
    std::vector<std::string> names = kPlainInterfaces;
    if (command.args[0] == "on") names.emplace_back("tun0");
    platform::SetNetworkInterfaceNames(std::move(names));
    return std::nullopt;
}

std::optional<std::string> Dialog(const ScriptCommand& command) {
    UINativeDialog* dialog = UINativeDialog::InstanceAwake();
    if (dialog == nullptr || !dialog->IsOpen()) return "no native dialog is showing";
    // The dialog must be open before a button is pressed, so a wrong button name gets its own
    // message.
    if (!dialog->Press(command.args[0])) return "the dialog has no button '" + command.args[0] + "'";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RunPublisherCommand(const ScriptCommand& command) {
    if (command.name == "consent") return Consent(command);
    if (command.name.starts_with("remote")) return Remote(command);
    if (command.name == "vpn") return Vpn(command);
    // Whatever is left is taken for a dialog command, so a new command needs its own test above.
    return Dialog(command);
}

// Called when the driver is built, so a run begins with the plain names and no tunnel.
void UseScriptedInterfaces() { platform::SetNetworkInterfaceNames(kPlainInterfaces); }

nlohmann::ordered_json VpnState() {
    const VpnCheckerController* vpn = VpnCheckerController::Instance();
    if (vpn == nullptr) return nullptr;
    return {{"state", vpn->StateName()}};
}

nlohmann::ordered_json StatsState() {
    const NetworkStatsSender* stats = NetworkStatsSender::Instance();
    if (stats == nullptr) return nullptr;
    return {{"sent", stats->requestsDone()}, {"pending", stats->pendingCount()}};
}

nlohmann::ordered_json DialogsState() {
    const MobileNativePopupsController* dialogs = MobileNativePopupsController::Instance();
    if (dialogs == nullptr) return nullptr;
    return dialogs->Titles();
}

nlohmann::ordered_json ChainState() { return AdChainStep(); }

}  // namespace convoy::driver
