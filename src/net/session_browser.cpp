/*
 * Finds hosts of this game on the local network over one non-blocking UDP socket. Each Poll sends
 * the discovery query to every target when the interval has passed, drains all pending answers,
 * and then drops hosts not heard from within the stale limit. Answers are keyed by the sender's
 * address and port, so a host that answers again refreshes its entry instead of adding one.
 */
#include "net/session_browser.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>

#include "net/dxplay.h"
#include "net/session_wire.h"

std::vector<ENetAddress> InterfaceBroadcastAddresses(std::uint16_t port) {
    std::vector<ENetAddress> addresses;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return addresses;
    for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
        // Only IPv4 interfaces that are up, flagged for broadcast and given a broadcast address
        // are used.
        if (!i->ifa_broadaddr || !i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
        if (!(i->ifa_flags & IFF_BROADCAST) || !(i->ifa_flags & IFF_UP)) continue;
        ENetAddress address{};
        // The broadcast address is copied as it is; the port is the one passed in.
        address.host = reinterpret_cast<const sockaddr_in*>(i->ifa_broadaddr)->sin_addr.s_addr;
        address.port = port;
        addresses.push_back(address);
    }
    freeifaddrs(interfaces);
    return addresses;
}

// NextQuery starts at now, so the first Poll sends a query at once.
TSessionBrowser::TSessionBrowser(std::vector<ENetAddress> targets, int staleAfterMs)
    : Socket(enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM)),
      Targets(std::move(targets)),
      StaleAfter(staleAfterMs),
      NextQuery(TClock::now()) {
    // Throws when the socket cannot be made. Non-blocking mode is what lets Poll never wait, and
    // the broadcast option lets it send to broadcast addresses.
    if (Socket == ENET_SOCKET_NULL) throw TSessionError("The network could not be searched for sessions.");
    enet_socket_set_option(Socket, ENET_SOCKOPT_NONBLOCK, 1);
    enet_socket_set_option(Socket, ENET_SOCKOPT_BROADCAST, 1);
}

TSessionBrowser::~TSessionBrowser() { enet_socket_destroy(Socket); }

void TSessionBrowser::Poll() {
    if (TClock::now() >= NextQuery) {
        SendQuery();
        // The next query is timed from after this one was sent.
        NextQuery = TClock::now() + std::chrono::milliseconds(QueryIntervalMs);
    }
    ReadAnswers();
    DropStale();
}

void TSessionBrowser::SendQuery() {
    std::vector<std::uint8_t> query = EncodeQuery();
    ENetBuffer buffer{};
    buffer.data = query.data();
    buffer.dataLength = query.size();
    for (const ENetAddress& target : Targets) enet_socket_send(Socket, &target, &buffer, 1);
}

void TSessionBrowser::ReadAnswers() {
    std::array<std::uint8_t, 2048> datagram{};
    for (;;) {
        ENetAddress from{};
        ENetBuffer buffer{};
        buffer.data = datagram.data();
        buffer.dataLength = datagram.size();
        const int received = enet_socket_receive(Socket, &from, &buffer, 1);
        // Zero means nothing is waiting and a negative value is an error; both end the drain until
        // the next Poll.
        if (received <= 0) return;
        const auto answer = ParseAnswer({datagram.data(), static_cast<std::size_t>(received)});
        // Datagrams that are not answers, or that come from another game or protocol version, are
        // skipped.
        if (!answer || answer->Guid != SessionGuid || answer->Version != ProtocolVersion) continue;

        char text[INET_ADDRSTRLEN] = {};
        in_addr host{};
        host.s_addr = from.host;
        inet_ntop(AF_INET, &host, text, sizeof text);
        // An entry is matched by the sender's dotted address and source port.
        const auto known = std::find_if(Entries.begin(), Entries.end(), [&](const TEntry& e) {
            return e.Session.Address == text && e.Session.Port == from.port;
        });
        // A session that holds its players no longer offers itself.
        if (answer->PlayerNames.size() >= answer->MaxPlayers) {
            if (known != Entries.end()) Entries.erase(known);
            continue;
        }
        // Replacing an existing entry refreshes its time and takes up a changed session name or
        // player list.
        TEntry entry{{text, from.port, answer->SessionName, answer->PlayerNames}, TClock::now()};
        if (known == Entries.end()) {
            Entries.push_back(std::move(entry));
        } else {
            *known = std::move(entry);
        }
    }
}

void TSessionBrowser::DropStale() {
    const TClock::time_point now = TClock::now();
    // An entry whose last answer is older than StaleAfter is removed; with the defaults a host is
    // dropped after 5 seconds without an answer, although queries go out every 2 seconds.
    std::erase_if(Entries, [&](const TEntry& e) { return now - e.LastSeen > StaleAfter; });
}

std::vector<TFoundSession> TSessionBrowser::Sessions() const {
    std::vector<TFoundSession> sessions;
    for (const TEntry& entry : Entries) sessions.push_back(entry.Session);
    return sessions;
}
