<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="CredentialStoreUnavailable">
        <source>No protected password store is available. Your passwords are kept only until Mirvo closes.</source>
        <translation>No protected password store is available. Your passwords are kept only until Mirvo closes.</translation>
    </message>
    <message id="AddressBookNotWritable">
        <source>The address book file could not be read as a list of contacts, so Mirvo leaves it as it is: the contact was not added.</source>
        <translation>The address book file could not be read as a list of contacts, so Mirvo leaves it as it is: the contact was not added.</translation>
    </message>
</context>
</TS>
