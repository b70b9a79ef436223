<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="CredentialStoreUnavailable">
        <source>No protected password store is available. Your passwords are kept only until Mirvo closes.</source>
        <translation>No protected password store is available. Your passwords are kept only until Mirvo closes.</translation>
    </message>
</context>
</TS>
