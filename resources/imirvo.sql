-- The database shipped with the client: the schema and the rows a new install starts with.
-- Column order matters: statements without a column list, and files of earlier versions,
-- rely on it.

CREATE TABLE settings (
    name TEXT NOT NULL PRIMARY KEY,
    value TEXT
);

CREATE TABLE messages (
    id INTEGER PRIMARY KEY,
    content TEXT,
    date TEXT,
    account_id INTEGER,
    type INTEGER,
    read INTEGER DEFAULT 0
);

CREATE TABLE pictures (
    id INTEGER PRIMARY KEY,
    msg_id INTEGER UNIQUE,
    data TEXT
);

-- date: the message's date, kept here by the triggers below so that one index serves a
-- conversation in date order.
CREATE TABLE contacts (
    message_id INTEGER,
    screen_name TEXT,
    phone_number TEXT,
    date TEXT
);

CREATE TABLE accounts (
    id INTEGER PRIMARY KEY,
    name TEXT,
    username TEXT,
    password TEXT DEFAULT '',
    service_id INTEGER,
    z_value TEXT,
    "default" INTEGER DEFAULT 0,
    signature TEXT,
    sender_pn TEXT,
    delete_sms INTEGER DEFAULT 0,
    left_sms INTEGER DEFAULT 0
);

CREATE TABLE services (
    id INTEGER PRIMARY KEY,
    name TEXT,
    max_length INTEGER,
    optionals TEXT,
    description TEXT,
    cost INTEGER
);

CREATE TABLE social_services (
    id INTEGER PRIMARY KEY,
    name TEXT,
    max_length INTEGER,
    description TEXT,
    credentials INTEGER,
    position INTEGER,
    active INTEGER DEFAULT 0,
    username TEXT,
    password TEXT DEFAULT ''
);

CREATE TABLE account_history (
    aid INTEGER NOT NULL,
    date TEXT NOT NULL,
    count INTEGER,
    PRIMARY KEY (aid, date)
);

CREATE TABLE contact_cache (
    phone_number TEXT NOT NULL PRIMARY KEY,
    screen_name TEXT
);

CREATE TABLE contact_history (
    phone_number TEXT NOT NULL PRIMARY KEY,
    screen_number TEXT,
    count INTEGER,
    last_used TEXT
);

CREATE TABLE contact_provider (
    phone_number TEXT NOT NULL PRIMARY KEY,
    provider_id INTEGER DEFAULT 1,
    has_mirvo INTEGER DEFAULT 0
);

CREATE TABLE contact_abrecords (
    record_id INTEGER,
    phone_number TEXT NOT NULL PRIMARY KEY
);

-- One row per number: a number delivered again replaces its row (also when an older file
-- with repeated numbers is carried over), the last one winning.
CREATE TABLE special_numbers (
    number TEXT UNIQUE ON CONFLICT REPLACE,
    label TEXT,
    service_id INTEGER
);

CREATE TABLE viral_popups (
    id INTEGER NOT NULL,
    lang TEXT NOT NULL,
    value TEXT,
    PRIMARY KEY (id, lang)
);

-- Kept for files of earlier versions; nothing reads it.
CREATE TABLE users (
    id INTEGER PRIMARY KEY,
    username TEXT
);

-- Conversations and counts look messages up by the number in contacts, in date order.
CREATE INDEX contacts_by_number ON contacts (phone_number, date, message_id);
CREATE INDEX contacts_by_message ON contacts (message_id);
CREATE INDEX messages_by_type_date ON messages (type, date);
CREATE INDEX messages_by_date ON messages (date);
CREATE INDEX messages_unread ON messages (read, type);
CREATE INDEX contact_history_by_use ON contact_history (last_used);
CREATE INDEX contact_history_by_count ON contact_history (count);
CREATE INDEX contact_provider_members ON contact_provider (has_mirvo);

-- A contacts row carries its message's date whichever of the two is written first (a
-- migration carries contacts before messages).
CREATE TRIGGER contacts_take_message_date AFTER INSERT ON contacts WHEN NEW.date IS NULL
BEGIN
    UPDATE contacts SET date = (SELECT date FROM messages WHERE id = NEW.message_id)
    WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER messages_give_date AFTER INSERT ON messages
BEGIN
    UPDATE contacts SET date = NEW.date WHERE message_id = NEW.id AND date IS NOT NEW.date;
END;
CREATE TRIGGER messages_change_date AFTER UPDATE OF date ON messages
BEGIN
    UPDATE contacts SET date = NEW.date WHERE message_id = NEW.id;
END;

-- A fresh copy needs no migration.
INSERT INTO settings VALUES ('migrated_build', '2421');

-- The service's own tiers, until the first service-list update replaces them.
INSERT INTO services VALUES (1, 'Mirvo Free SMS', 120, 'f', 'Free messages with advertising', 0);
INSERT INTO services VALUES (2, 'Mirvo Basic SMS', 140, 'f', 'Low-cost messages without sender', 3);
INSERT INTO services VALUES (3, 'Mirvo Classic SMS', 160, 'f&b', 'Messages with the sender number', 5);
INSERT INTO services VALUES (4, 'Mirvo Standard SMS', 160, 'f', 'Messages to several recipients, with pictures', 4);
INSERT INTO services VALUES (5, 'Mirvo Plus SMS', 306, 'f&b', 'Long messages in two parts', 9);
INSERT INTO services VALUES (6, 'Mirvo Long SMS', 459, 'f&b', 'Long messages in three parts', 13);
INSERT INTO services VALUES (7, 'Mirvo Flash SMS', 160, 'f', 'Messages shown at once on the screen', 6);
INSERT INTO services VALUES (8, 'Mirvo Notice SMS', 160, 'f&b', 'Messages with delivery notice', 7);
INSERT INTO services VALUES (9, 'Mirvo Business SMS', 160, 'f&b', 'Messages with a named sender', 8);

INSERT INTO social_services VALUES (100, 'Twitter', 140, 'Post your status to Twitter', 1, 0, 0, '', '');
INSERT INTO social_services VALUES (101, 'Facebook', 420, 'Post your status to Facebook', 1, 1, 0, '', '');

-- Promotional popups by code, shown after a send that the service marks with the code.
INSERT INTO viral_popups VALUES (1, 'it', 'Invita i tuoi amici: per ogni amico che si iscrive ricevi SMS gratuiti!');
INSERT INTO viral_popups VALUES (1, 'en', 'Invite your friends: for every friend who signs up you get free messages!');
INSERT INTO viral_popups VALUES (2, 'it', 'Hai finito il credito? Acquista una ricarica dalle impostazioni.');
INSERT INTO viral_popups VALUES (2, 'en', 'Out of credit? Buy a top-up from the settings.');
INSERT INTO viral_popups VALUES (3, 'it', 'Collega il tuo account Twitter e pubblica i tuoi messaggi.');
INSERT INTO viral_popups VALUES (3, 'en', 'Link your Twitter account and post your messages.');
