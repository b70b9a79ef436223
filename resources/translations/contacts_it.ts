<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="NoPhoneNumber">
        <source>This contact has no phone number.</source>
        <translation>Questo contatto non ha un numero di telefono.</translation>
    </message>
    <message id="InviteFriends">
        <source>Invite friends</source>
        <translation>Invita amici</translation>
    </message>
    <message id="YourName">
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message id="InviteSMSTitle">
        <source>Your friends will receive:</source>
        <translation>I tuoi amici riceveranno:</translation>
    </message>
    <message id="NameMissingAlert">
        <source>Please type your name (at least three characters), so that your friends know who invites them.</source>
        <translation>Scrivi il tuo nome (almeno tre caratteri), così i tuoi amici sanno chi li invita.</translation>
    </message>
    <message id="All">
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message id="Invite">
        <source>Invite</source>
        <translation>Invita</translation>
    </message>
    <message id="MirvoContacts">
        <source>Mirvo contacts</source>
        <translation>Contatti Mirvo</translation>
    </message>
    <message id="AllContacts">
        <source>All contacts</source>
        <translation>Tutti i contatti</translation>
    </message>
    <message id="ContactAlreadyHasMirvo">
        <source>This contact already uses Mirvo.</source>
        <translation>Questo contatto usa già Mirvo.</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="SearchContacts">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="MostUsed">
        <source>Most used</source>
        <translation>Più usati</translation>
    </message>
    <message id="Recent">
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message id="AddressBook">
        <source>Book</source>
        <translation>Rubrica</translation>
    </message>
    <message id="NoPeopleInAddressBook">
        <source>No contacts: the address book is empty or could not be read.</source>
        <translation>Nessun contatto: la rubrica è vuota o non si può leggere.</translation>
    </message>
    <message id="NoMatchingPeople">
        <source>No contact matches the search.</source>
        <translation>Nessun contatto corrisponde alla ricerca.</translation>
    </message>
    <message id="AddInvitees">
        <source>Add from the address book</source>
        <translation>Aggiungi dalla rubrica</translation>
    </message>
    <message id="MirvoSegment">
        <source>Mirvo</source>
        <translation>Mirvo</translation>
    </message>
</context>
</TS>
