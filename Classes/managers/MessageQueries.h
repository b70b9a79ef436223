#pragma once

// The statements behind the conversation list and a conversation's page, shared with the tests
// that check they are served by indexes.
namespace MessageQueries {
// One row per number: its newest date and a name from any row that has one. Only messages
// whose account still exists. The messages are walked in date order (CROSS JOIN keeps them
// outside), which reads the file nearly in order; starting from the numbers would jump
// through the messages table at random.
inline constexpr char ConversationList[] =
    "SELECT c.phone_number AS phone_number, max(m.date) AS newest, "
    "max(c.screen_name) AS screen_name "
    "FROM messages m CROSS JOIN contacts c ON c.message_id = m.id "
    "JOIN accounts a ON a.id = m.account_id "
    "WHERE m.type < 3 GROUP BY c.phone_number ORDER BY newest DESC";

// ?1 the number, ?2 the count (negative: all), ?3 the offset; oldest first.
inline constexpr char ConversationPage[] =
    "SELECT DISTINCT m.id AS id, m.content AS content, m.date AS date, m.type AS type, "
    "p.data AS picture "
    "FROM messages m JOIN accounts a ON a.id = m.account_id "
    "JOIN contacts c ON c.message_id = m.id LEFT JOIN pictures p ON p.msg_id = m.id "
    "WHERE c.phone_number = ?1 AND m.type < 3 ORDER BY m.date, m.id LIMIT ?2 OFFSET ?3";
}  // namespace MessageQueries
