#pragma once

// The statements behind the conversation list and a conversation's page, shared with the tests
// that check they are served by indexes and the benchmarks that run them raw.
namespace MessageQueries {
// A message is listed while its account exists; a received message stored without an account
// (account 0: no account of its service matched) is listed too. The accounts are read once per
// statement for the IN, not once per row as a correlated EXISTS would be.
#define MIRVO_VISIBLE_ACCOUNT                        \
    "(m.account_id IN (SELECT id FROM accounts) OR " \
    "(m.account_id = 0 AND m.type < 2)) "

// A message with its number twice among its contacts counts once: only its first such row.
#define MIRVO_FIRST_CONTACT_ROW                                                       \
    "NOT EXISTS (SELECT 1 FROM contacts d WHERE d.phone_number = c.phone_number AND " \
    "d.date IS c.date AND d.message_id = c.message_id AND d.rowid < c.rowid) "

// The messages of one number (?1), in the order of the index on number and date.
#define MIRVO_CONVERSATION_ROWS                                           \
    "FROM contacts c CROSS JOIN messages m ON m.id = c.message_id "       \
    "WHERE c.phone_number = ?1 AND m.type < 3 AND " MIRVO_VISIBLE_ACCOUNT \
    "AND " MIRVO_FIRST_CONTACT_ROW

// One conversation's window: ?1 the number, ?2 the count (negative: all), ?3 the offset;
// oldest first.
inline constexpr char ConversationPage[] =
    "SELECT m.id AS id, m.content AS content, m.date AS date, m.type AS type, "
    "(SELECT p.data FROM pictures p WHERE p.msg_id = m.id) AS picture " MIRVO_CONVERSATION_ROWS
    "ORDER BY c.date, c.message_id LIMIT ?2 OFFSET ?3";

// The same window counted from the newest end: a window near the end of a long conversation
// (the one a conversation opens on) reads only its own rows. Newest first.
inline constexpr char ConversationPageFromNewest[] =
    "SELECT m.id AS id, m.content AS content, m.date AS date, m.type AS type, "
    "(SELECT p.data FROM pictures p WHERE p.msg_id = m.id) AS picture " MIRVO_CONVERSATION_ROWS
    "ORDER BY c.date DESC, c.message_id DESC LIMIT ?2 OFFSET ?3";

// ?1 the number. A message's rows of one number lie side by side in the index on number,
// date and message, so grouping by those keeps one row of each message as the first-row test
// does, without a look-up in the index for every row.
inline constexpr char ConversationCount[] =
    "SELECT count(*) AS n FROM (SELECT 1 FROM contacts c CROSS JOIN messages m "
    "ON m.id = c.message_id WHERE c.phone_number = ?1 AND m.type < 3 AND " MIRVO_VISIBLE_ACCOUNT
    "GROUP BY c.date, c.message_id)";

// The conversation list is read newest message first through the index on the messages' date,
// only as far as the shown conversations need: the first row of each number is its newest
// message. Drafts (type 3) are skipped; the "+" keeps the walk on the date index.
#define MIRVO_WALK                                                                         \
    "SELECT c.phone_number AS phone_number, m.date AS date, c.screen_name AS screen_name " \
    "FROM messages m CROSS JOIN contacts c ON c.message_id = m.id "                        \
    "WHERE +m.type < 3 AND " MIRVO_VISIBLE_ACCOUNT
inline constexpr char ConversationWalk[] = MIRVO_WALK "ORDER BY m.date DESC, m.id DESC";
// The walk again from a date on (?1), where the last page stopped.
inline constexpr char ConversationWalkFrom[] =
    MIRVO_WALK "AND m.date <= ?1 ORDER BY m.date DESC, m.id DESC";
#undef MIRVO_WALK

// The screen name of the number's newest message that has one (?1 the number).
inline constexpr char ConversationScreenName[] =
    "SELECT c.screen_name AS screen_name " MIRVO_CONVERSATION_ROWS
    "AND c.screen_name <> '' ORDER BY c.date DESC, c.message_id DESC LIMIT 1";

// The number's draft (?1 the number, ?2 the composer's own draft, which is not one): the
// drafts are walked oldest first through the index on type and date, and each one's contacts
// found by its id (the "+" keeps the number's index, which would walk the whole conversation
// for every draft, out of it), so the look-up costs what the drafts are, not what the
// conversation is. A LEFT JOIN: a draft without a picture is a draft too.
inline constexpr char ConversationDraft[] =
    "SELECT m.*, p.data AS picture FROM messages m CROSS JOIN contacts c ON c.message_id = m.id "
    "LEFT JOIN pictures p ON p.msg_id = m.id "
    "WHERE m.type = 3 AND m.id <> ?2 AND +c.phone_number = ?1 ORDER BY m.date LIMIT 1";

// The account most used for sent messages to the number (?1), with the columns an account
// is read from: the sent messages are counted per account id first, from the number's index
// and each message's row alone; only the few counts then meet the accounts and services.
inline constexpr char MostUsedAccount[] =
    "SELECT a.*, s.name AS sname, s.max_length AS sml, s.optionals AS optionals, s.cost AS cost, "
    "t.n AS tot_sent FROM (SELECT m.account_id AS aid, count(*) AS n FROM contacts c "
    "CROSS JOIN messages m ON m.id = c.message_id WHERE c.phone_number = ?1 AND m.type = 2 "
    "GROUP BY m.account_id) t JOIN accounts a ON a.id = t.aid "
    "JOIN services s ON a.service_id = s.id ORDER BY tot_sent DESC LIMIT 1";

#undef MIRVO_CONVERSATION_ROWS
#undef MIRVO_FIRST_CONTACT_ROW
}  // namespace MessageQueries
// MIRVO_VISIBLE_ACCOUNT stays defined: the counts of MessageManager filter by it too.
