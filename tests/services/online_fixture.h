#pragma once

#include <memory>

#include "engine/input/input.h"
#include "engine/web/web_client.h"
#include "engine/widgets/interface.h"
#include "engine/widgets/label.h"
#include "meta/popups/game_popup.h"
#include "server/server.h"
#include "state/state_fixture.h"

namespace vantry {

/// A test of the game's online side, against the real server on loopback. Its frames wait for the server's answers.
class OnlineTest : public StateTest {
protected:
    OnlineTest() { Serve({}); }

    /// Starts the server again on the same database, and a new run that uses it.
    void Serve(ServerConfig config) {
        server.reset();
        server.emplace(folder.Path() / "server.db", std::move(config));
        Connect({.serverUrl = server->Url()});
    }

    /// Starts a new run. With little patience, frames do not wait for a server that is known to be silent.
    void Connect(Environment environment, std::chrono::milliseconds patience = std::chrono::seconds(60)) {
        Relaunch(std::move(environment));
        OnFrame(Phase::Commit, [patience] { Service<WebClient>().WaitForNewRequests(patience); });
    }

    /// Taps the active object of that name, as soon as a finger could.
    void Tap(const std::string& name) {
        std::optional<Vec2> position;
        const bool reachable = RunUntil([&] {
            const SceneObject* object = Scenes::FindActive(name);
            return object && (position = Service<Interface>().TapPositionOf(*object));
        });
        if (!reachable) throw std::runtime_error("cannot tap " + name);
        Service<Input>().PostTap(*position);
        RunFrames(3);
    }

    void Type(const std::string& text) {
        Service<Input>().Post(TextInput{text});
        RunFrames(1);
    }

    /// Fills in the account sheet, which must be up or about to be.
    void SignIn(const std::string& name, const std::string& passphrase = "open sesame") {
        Tap("inputAccountName");
        Type(name);
        Tap("inputPassphrase");
        Type(passphrase);
        Tap("btnSheetOk");
    }

    /// Brings in the managers of a running game, and gives the popup hub.
    GamePopup& StartManagers() {
        Instantiate("prefabs/managers/Managers");
        RunFrames(2);
        return *GamePopup::Instance();
    }

    /// The text of the label of that name, once it shows.
    std::string TextOf(const std::string& name) {
        if (!RunUntil([&] { return Scenes::FindActive(name); })) throw std::runtime_error(name + " does not show");
        return Scenes::FindActive(name)->Require<Label>().text;
    }

    /// Reads the notice popup's message and dismisses it.
    std::string TakeNotice() {
        const std::string message = TextOf("PopupNotification/txtMessage");
        Tap("PopupNotification/btnOk");
        return message;
    }

    TempFolder folder;
    std::optional<Server> server;
};

}  // namespace vantry
