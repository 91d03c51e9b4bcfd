// A session manager for the end-to-end test, speaking the X session management protocol (XSMP)
// as a desktop's does. It listens, prints the address for SESSION_MANAGER, and prints
// "registered" once a client has registered. Then it reads commands, one a line:
//   checkpoint  asks the client to save (SaveYourself, no shut-down) and prints "saved"
//   logout      asks the client to save for the session's end (SaveYourself with shut-down),
//               prints "saved", tells it to die (Die) and prints "died"
// Each answer comes once the client has answered; "gone" when the client closed its connection.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Client {
    SmsConn Sms = nullptr;
    IceConn Ice = nullptr;
    bool Registered = false;
    bool Saved = false;
    bool Gone = false;
};

Client client;

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

Bool AnyHost(char*) {
    return True;
}

Status RegisterClient(SmsConn sms, SmPointer, char* previousId) {
    std::free(previousId);
    char* id = SmsGenerateClientID(sms);
    const Status status = SmsRegisterClientReply(sms, id);
    std::free(id);
    client.Registered = true;
    return status;
}

void InteractRequest(SmsConn sms, SmPointer, int) {
    SmsInteract(sms);
}

void InteractDone(SmsConn, SmPointer, Bool) {}

void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void SaveYourselfPhase2Request(SmsConn sms, SmPointer) {
    SmsSaveYourselfPhase2(sms);
}

void SaveYourselfDone(SmsConn, SmPointer, Bool) {
    client.Saved = true;
}

void CloseConnection(SmsConn sms, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(sms);
    SmsCleanUp(sms);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    client.Gone = true;
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
    for (int i = 0; i < count; ++i) {
        SmFreeProperty(properties[i]);
    }
    std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i) {
        std::free(names[i]);
    }
    std::free(names);
}

void GetProperties(SmsConn sms, SmPointer) {
    SmsReturnProperties(sms, 0, nullptr);
}

Status NewClient(SmsConn sms, SmPointer, unsigned long* mask, SmsCallbacks* callbacks,
                 char** failureReason) {
    *failureReason = nullptr;
    client.Sms = sms;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    return 1;
}

// Handles what arrives until `done` holds or `seconds` pass; false then.
template <typename Done>
bool Serve(const std::vector<IceListenObj>& listeners, Done done, int seconds) {
    for (int waited = 0; waited < seconds * 10 && !done(); ++waited) {
        std::vector<pollfd> fds;
        for (IceListenObj listener : listeners) {
            fds.push_back({IceGetListenConnectionNumber(listener), POLLIN, 0});
        }
        if (client.Ice != nullptr && !client.Gone) {
            fds.push_back({IceConnectionNumber(client.Ice), POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), 100) <= 0) {
            continue;
        }
        const bool readable = fds.size() > listeners.size() && (fds.back().revents & POLLIN) != 0;
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            if ((fds[i].revents & POLLIN) != 0 && client.Ice == nullptr) {
                IceAcceptStatus status;
                client.Ice = IceAcceptConnection(listeners[i], &status);
            }
        }
        if (readable &&
            IceProcessMessages(client.Ice, nullptr, nullptr) == IceProcessMessagesIOError) {
            if (client.Sms != nullptr) {
                SmsCleanUp(client.Sms);
            }
            IceSetShutdownNegotiation(client.Ice, False);
            IceCloseConnection(client.Ice);
            client.Gone = true;
        }
    }
    return done();
}

} // namespace

int main() {
    char error[256] = "";
    if (!SmsInitialize("mirtaz-test", "1", NewClient, nullptr, AnyHost, sizeof error, error)) {
        std::fprintf(stderr, "session-manager: %s\n", error);
        return 2;
    }
    int count = 0;
    IceListenObj* listening = nullptr;
    if (!IceListenForConnections(&count, &listening, sizeof error, error)) {
        std::fprintf(stderr, "session-manager: %s\n", error);
        return 2;
    }
    std::vector<IceListenObj> listeners(listening, listening + count);
    for (IceListenObj listener : listeners) {
        IceSetHostBasedAuthProc(listener, AnyHost);
    }
    char* address = IceComposeNetworkIdList(count, listening);
    Say(address);
    std::free(address);

    if (!Serve(
            listeners, [] { return client.Registered; }, 30)) {
        Say("no client");
        return 1;
    }
    Say("registered");
    std::string command;
    while (std::getline(std::cin, command)) {
        if (command != "checkpoint" && command != "logout") {
            continue;
        }
        const bool logout = command == "logout";
        client.Saved = false;
        SmsSaveYourself(client.Sms, SmSaveBoth, logout ? True : False, SmInteractStyleNone, False);
        if (!Serve(
                listeners, [] { return client.Saved || client.Gone; }, 20) ||
            client.Gone) {
            Say("gone");
            return 1;
        }
        Say("saved");
        if (logout) {
            SmsDie(client.Sms);
            Serve(
                listeners, [] { return client.Gone; }, 20);
            Say("died");
            return 0;
        }
    }
    return 0;
}
