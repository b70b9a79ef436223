<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="NoPhoneNumber">
        <source>This contact has no phone number.</source>
        <translation>This contact has no phone number.</translation>
    </message>
    <message id="InviteFriends">
        <source>Invite friends</source>
        <translation>Invite friends</translation>
    </message>
    <message id="YourName">
        <source>Your name</source>
        <translation>Your name</translation>
    </message>
    <message id="InviteSMSTitle">
        <source>Your friends will receive:</source>
        <translation>Your friends will receive:</translation>
    </message>
    <message id="NameMissingAlert">
        <source>Please type your name (at least three characters), so that your friends know who invites them.</source>
        <translation>Please type your name (at least three characters), so that your friends know who invites them.</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="Invite">
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message id="MirvoContacts">
        <source>Mirvo contacts</source>
        <translation>Mirvo contacts</translation>
    </message>
    <message id="AllContacts">
        <source>All contacts</source>
        <translation>All contacts</translation>
    </message>
    <message id="ContactAlreadyHasMirvo">
        <source>This contact already uses Mirvo.</source>
        <translation>This contact already uses Mirvo.</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="SearchContacts">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="MostUsed">
        <source>Most used</source>
        <translation>Most used</translation>
    </message>
    <message id="Recent">
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message id="AddressBook">
        <source>Book</source>
        <translation>Book</translation>
    </message>
    <message id="NoPeopleInAddressBook">
        <source>No contacts: the address book is empty or could not be read.</source>
        <translation>No contacts: the address book is empty or could not be read.</translation>
    </message>
    <message id="NoMatchingPeople">
        <source>No contact matches the search.</source>
        <translation>No contact matches the search.</translation>
    </message>
    <message id="AddInvitees">
        <source>Add from the address book</source>
        <translation>Add from the address book</translation>
    </message>
    <message id="MirvoSegment">
        <source>Mirvo</source>
        <translation>Mirvo</translation>
    </message>
</context>
</TS>
