/*
 * Gives the XMPP client one shared spelling of the names it writes into its stream and looks for
 * in what arrives. A qualified name pairs a namespace with a local name, so elements that are both
 * called "query" stay distinct as long as their namespaces differ. The order loosely follows a
 * session: stream and login, then stanzas with their attributes, then the extensions carried
 * inside them. These texts are the wire format itself, so changing one changes both what is sent
 * and what is recognised.
 */
#ifndef JINGLE_BUZZ_CONSTANTS_H_
#define JINGLE_BUZZ_CONSTANTS_H_

// The XMPP names that the XMPP layer and its tasks compare and build.
// Namespaces are constexpr strings; qualified names are inline constants, so
// they are ready before any static initialiser of a file that includes this
// header (a task unit may define its own QName constants from these).

#include "jingle/buzz/QName.h"

namespace buzz {

// --- Namespaces ------------------------------------------------------------
inline constexpr char NS_CLIENT[] = "jabber:client";
// These constants are arrays: == between two of them compares addresses, not characters. Compare
// through std::string, std::string_view or strcmp.
inline constexpr char NS_SERVER[] = "jabber:server";
inline constexpr char NS_STREAM[] = "http://etherx.jabber.org/streams";
// Holds the conditions inside a stream error, which ends the whole stream; NS_STANZA holds those
// of a single failed stanza.
inline constexpr char NS_XSTREAM[] = "urn:ietf:params:xml:ns:xmpp-streams";
inline constexpr char NS_TLS[] = "urn:ietf:params:xml:ns:xmpp-tls";
inline constexpr char NS_SASL[] = "urn:ietf:params:xml:ns:xmpp-sasl";
inline constexpr char NS_BIND[] = "urn:ietf:params:xml:ns:xmpp-bind";
inline constexpr char NS_SESSION[] = "urn:ietf:params:xml:ns:xmpp-session";
inline constexpr char NS_STANZA[] = "urn:ietf:params:xml:ns:xmpp-stanzas";
inline constexpr char NS_ROSTER[] = "jabber:iq:roster";
inline constexpr char NS_VCARD[] = "vcard-temp";
// Marks the avatar note carried in presence, while the card itself travels in NS_VCARD.
inline constexpr char NS_VCARD_UPDATE[] = "vcard-temp:x:update";
inline constexpr char NS_MUC[] = "http://jabber.org/protocol/muc";
// Extends the text of NS_MUC, so a prefix test would confuse the two; compare whole strings.
inline constexpr char NS_MUC_USER[] = "http://jabber.org/protocol/muc#user";
inline constexpr char NS_DISCO_INFO[] = "http://jabber.org/protocol/disco#info";
inline constexpr char NS_DISCO_ITEMS[] = "http://jabber.org/protocol/disco#items";
inline constexpr char NS_CAPS[] = "http://jabber.org/protocol/caps";
inline constexpr char NS_DELAY[] = "jabber:x:delay";
inline constexpr char NS_PING[] = "urn:xmpp:ping";
inline constexpr char NS_GOOGLE_AUTH[] = "google:auth";
inline constexpr char NS_JISP[] = "jisp:x:jep-0038";
inline constexpr char NS_IQ_REGISTER[] = "jabber:iq:register";
// Same text as NS_IQ_REGISTER, because XMPP cancels an account within the registration namespace.
// The namespace alone cannot tell the two requests apart.
inline constexpr char NS_IQ_UNREGISTER[] = "jabber:iq:register";
inline constexpr char NS_VELMO_FRIENDS[] = "velmo:game:contacts";
// The namespace bound to the "xml" prefix (xml:lang) and the one of xmlns
// declarations; both are fixed by the XML namespaces standard.
inline constexpr char NS_XML[] = "http://www.w3.org/XML/1998/namespace";
// The trailing slash is part of the name; namespaces match character by character.
inline constexpr char NS_XMLNS[] = "http://www.w3.org/2000/xmlns/";

// --- Attribute values and other fixed texts --------------------------------
inline constexpr char STR_EMPTY[] = "";
// The iq types: a get or set is answered by a result or an error carrying the same id.
inline constexpr char STR_GET[] = "get";
inline constexpr char STR_SET[] = "set";
inline constexpr char STR_RESULT[] = "result";
inline constexpr char STR_ERROR[] = "error";
inline constexpr char STR_CANCEL[] = "cancel";
// Message types; a message without a type attribute counts as normal.
inline constexpr char STR_CHAT[] = "chat";
inline constexpr char STR_NORMAL[] = "normal";
inline constexpr char STR_GROUPCHAT[] = "groupchat";
inline constexpr char STR_HEADLINE[] = "headline";
// Presence types. There is none for being available, which is signalled by leaving the attribute
// out. "subscribe" asks and "subscribed" grants; "unsubscribe" gives up one's own subscription,
// "unsubscribed" refuses or withdraws the other side's.
inline constexpr char STR_UNAVAILABLE[] = "unavailable";
inline constexpr char STR_PROBE[] = "probe";
inline constexpr char STR_SUBSCRIBE[] = "subscribe";
inline constexpr char STR_SUBSCRIBED[] = "subscribed";
inline constexpr char STR_UNSUBSCRIBE[] = "unsubscribe";
inline constexpr char STR_UNSUBSCRIBED[] = "unsubscribed";
inline constexpr char STR_PLAIN[] = "PLAIN";
inline constexpr char STR_VERSION_1_0[] = "1.0";
// Only the customary prefix. Elements are recognised by NS_STREAM, whatever prefix is bound to it.
inline constexpr char STR_STREAM_PREFIX[] = "stream";

// --- Stream and login ------------------------------------------------------
inline const QName QN_STREAM_STREAM{NS_STREAM, "stream"};
// Arrives again after TLS and after login, since both restart the stream, and the offers can
// differ each time.
inline const QName QN_STREAM_FEATURES{NS_STREAM, "features"};
// Ends the stream, unlike QN_ERROR, which sits inside one stanza and leaves the stream open.
inline const QName QN_STREAM_ERROR{NS_STREAM, "error"};
inline const QName QN_XSTREAM_TEXT{NS_XSTREAM, "text"};
// After sending starttls the client waits for proceed before the handshake; from there on the
// bytes are TLS records, no longer XML.
inline const QName QN_TLS_STARTTLS{NS_TLS, "starttls"};
inline const QName QN_TLS_REQUIRED{NS_TLS, "required"};
inline const QName QN_TLS_PROCEED{NS_TLS, "proceed"};
inline const QName QN_TLS_FAILURE{NS_TLS, "failure"};
inline const QName QN_SASL_MECHANISMS{NS_SASL, "mechanisms"};
inline const QName QN_SASL_MECHANISM{NS_SASL, "mechanism"};
inline const QName QN_SASL_AUTH{NS_SASL, "auth"};
// Challenge and response can repeat until success or failure decides. After success a new stream
// is opened on the same connection.
inline const QName QN_SASL_CHALLENGE{NS_SASL, "challenge"};
inline const QName QN_SASL_RESPONSE{NS_SASL, "response"};
inline const QName QN_SASL_ABORT{NS_SASL, "abort"};
inline const QName QN_SASL_SUCCESS{NS_SASL, "success"};
inline const QName QN_SASL_FAILURE{NS_SASL, "failure"};
// Lives outside NS_SASL, so a check limited to that namespace does not see it.
inline const QName QN_MISSING_USERNAME{NS_GOOGLE_AUTH, "missing-username"};
// Binding belongs to the stream opened after login: the request may propose a resource, and the
// reply's jid holds the full address actually assigned.
inline const QName QN_BIND_BIND{NS_BIND, "bind"};
inline const QName QN_BIND_RESOURCE{NS_BIND, "resource"};
inline const QName QN_BIND_JID{NS_BIND, "jid"};
inline const QName QN_SESSION_SESSION{NS_SESSION, "session"};

// Login names added for the game server's binding and SASL fields.
inline const QName QN_BIND_VERSION{NS_BIND, "version"};
// "platform" and "version" exist in both the bind and the SASL namespace; the constants are not
// interchangeable.
inline const QName QN_BIND_PLATFORM{NS_BIND, "platform"};
inline const QName QN_SASL_PLATFORM{NS_SASL, "platform"};
inline const QName QN_SASL_PLATFORM_STORE{NS_SASL, "platform_store"};
inline const QName QN_SASL_DEVICE_MODEL{NS_SASL, "device_model"};
inline const QName QN_SASL_DEVICE_OEM{NS_SASL, "device_oem"};
// Constant names and wire texts differ from here on ("device_osver", "networkType", "deviceid").
// XML names are case-sensitive, so keep each spelling exactly.
inline const QName QN_SASL_DEVICE_OS_VERSION{NS_SASL, "device_osver"};
inline const QName QN_SASL_DEVICE_NETWORK{NS_SASL, "networkType"};
inline const QName QN_SASL_VERSION{NS_SASL, "version"};
inline const QName QN_SASL_DEVICE_ID{NS_SASL, "deviceid"};
inline const QName QN_SASL_MAC_ADD{NS_SASL, "mac_add"};
inline const QName QN_SASL_DEVICE_ID_TWO{NS_SASL, "deviceid2"};
inline const QName QN_SASL_ADV_ID{NS_SASL, "adv_id"};
inline const QName QN_SASL_PATH{NS_SASL, "path"};
inline const QName QN_SASL_PACKAGE_NAME{NS_SASL, "packageName"};

// --- Stanzas ---------------------------------------------------------------
inline const QName QN_IQ{NS_CLIENT, "iq"};
inline const QName QN_MESSAGE{NS_CLIENT, "message"};
inline const QName QN_PRESENCE{NS_CLIENT, "presence"};
inline const QName QN_ERROR{NS_CLIENT, "error"};
inline const QName QN_BODY{NS_CLIENT, "body"};
inline const QName QN_SUBJECT{NS_CLIENT, "subject"};
inline const QName QN_THREAD{NS_CLIENT, "thread"};
// Show, status and priority belong to presence, whereas body, subject and thread belong to
// messages.
inline const QName QN_SHOW{NS_CLIENT, "show"};
inline const QName QN_STATUS{NS_CLIENT, "status"};
inline const QName QN_PRIORITY{NS_CLIENT, "priority"};
inline const QName QN_BOT{NS_CLIENT, "bot"};
// Readable text beside an error condition; it is in NS_STANZA although the enclosing error element
// is in NS_CLIENT.
inline const QName QN_STANZA_TEXT{NS_STANZA, "text"};
inline const QName QN_STANZA_SERVICE_UNAVAILABLE{NS_STANZA, "service-unavailable"};
// Sent inside an iq get. Even an error reply shows that the other end still answers.
inline const QName QN_PING{NS_PING, "ping"};

// --- Attributes (no namespace unless said) ---------------------------------
inline const QName QN_XMLNS{"", "xmlns"};
// Carries a namespace because it is written with the xml prefix; an unprefixed attribute does not
// take on the default namespace.
inline const QName QN_XML_LANG{NS_XML, "lang"};
inline const QName QN_ID{"", "id"};
inline const QName QN_TYPE{"", "type"};
inline const QName QN_TO{"", "to"};
inline const QName QN_FROM{"", "from"};
inline const QName QN_VERSION{"", "version"};
inline const QName QN_CODE{"", "code"};
inline const QName QN_NAME{"", "name"};
inline const QName QN_VALUE{"", "value"};
inline const QName QN_JID{"", "jid"};
inline const QName QN_NODE{"", "node"};
inline const QName QN_VER{"", "ver"};
inline const QName QN_EXT{"", "ext"};
// The attribute that names the chosen mechanism; QN_SASL_MECHANISM is the element that offers one.
inline const QName QN_MECHANISM{"", "mechanism"};
inline const QName QN_SUBSCRIPTION{"", "subscription"};
inline const QName QN_ASK{"", "ask"};
inline const QName QN_STAMP{"", "stamp"};
inline const QName QN_SECONDS{"", "seconds"};
inline const QName QN_NICK{"", "nick"};

// --- Roster, vCard, presence extensions, discovery -------------------------
inline const QName QN_ROSTER_QUERY{NS_ROSTER, "query"};
inline const QName QN_ROSTER_ITEM{NS_ROSTER, "item"};
inline const QName QN_ROSTER_GROUP{NS_ROSTER, "group"};
// The card's element is mixed case and its fields are upper case, and both must match exactly.
inline const QName QN_VCARD{NS_VCARD, "vCard"};
inline const QName QN_VCARD_FN{NS_VCARD, "FN"};
inline const QName QN_VCARD_NICKNAME{NS_VCARD, "NICKNAME"};
inline const QName QN_VCARD_PHOTO{NS_VCARD, "PHOTO"};
inline const QName QN_VCARD_TYPE{NS_VCARD, "TYPE"};
inline const QName QN_VCARD_BINVAL{NS_VCARD, "BINVAL"};
inline const QName kQnVCardX{NS_VCARD_UPDATE, "x"};
// Holds a hash of the avatar, not the image; the image is in BINVAL under QN_VCARD_PHOTO.
inline const QName kQnVCardPhoto{NS_VCARD_UPDATE, "photo"};
// Several extensions name their element "x", so only the namespace tells a delay from a room or
// avatar note.
inline const QName kQnDelayX{NS_DELAY, "x"};
inline const QName QN_CAPS_C{NS_CAPS, "c"};
inline const QName QN_MUC_X{NS_MUC, "x"};
inline const QName QN_MUC_USER_X{NS_MUC_USER, "x"};
inline const QName QN_HISTORY{NS_MUC, "history"};
inline const QName QN_JISP{NS_JISP, "x"};
inline const QName QN_DISCO_INFO_QUERY{NS_DISCO_INFO, "query"};
inline const QName QN_DISCO_IDENTITY{NS_DISCO_INFO, "identity"};
inline const QName QN_DISCO_FEATURE{NS_DISCO_INFO, "feature"};
inline const QName QN_DISCO_ITEMS_QUERY{NS_DISCO_ITEMS, "query"};
inline const QName QN_DISCO_ITEM{NS_DISCO_ITEMS, "item"};

// --- Registration and the game's contact list ------------------------------
inline const QName QN_IQ_REGISTER_QUERY{NS_IQ_REGISTER, "query"};
// Equal to QN_IQ_REGISTER_QUERY in both parts; look for the QN_DISCO_REMOVE child to recognise a
// cancellation.
inline const QName QN_IQ_UNREGISTER_QUERY{NS_IQ_UNREGISTER, "query"};
// Despite the prefix, these belong to the registration namespace, not to discovery.
inline const QName QN_DISCO_USERNAME{NS_IQ_REGISTER, "username"};
inline const QName QN_DISCO_PASSWORD{NS_IQ_REGISTER, "password"};
inline const QName QN_DISCO_REMOVE{NS_IQ_UNREGISTER, "remove"};
inline const QName QN_VELMO_FRIENDS_QUERY{NS_VELMO_FRIENDS, "query"};
inline const QName QN_VELMO_FRIENDS_FRIEND{NS_VELMO_FRIENDS, "friend"};
inline const QName QN_VELMO_FRIENDS_NAME{NS_VELMO_FRIENDS, "name"};
inline const QName QN_VELMO_FRIENDS_FBID{NS_VELMO_FRIENDS, "fb_id"};
inline const QName QN_VELMO_FRIENDS_JABBERID{NS_VELMO_FRIENDS, "jabber_id"};
// Lower case and in the contact list's namespace, so it does not match QN_VCARD.
inline const QName QN_VELMO_FRIENDS_VCARD{NS_VELMO_FRIENDS, "vcard"};
inline const QName QN_VELMO_FRIENDS_STATUS{NS_VELMO_FRIENDS, "status"};
inline const QName QN_VELMO_FRIENDS_END{NS_VELMO_FRIENDS, "end"};
inline const QName QN_VELMO_FRIENDS_MONEY{NS_VELMO_FRIENDS, "money"};

}  // namespace buzz

#endif  // JINGLE_BUZZ_CONSTANTS_H_
