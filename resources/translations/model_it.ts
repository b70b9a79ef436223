<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="CredentialStoreUnavailable">
        <source>No protected password store is available. Your passwords are kept only until Mirvo closes.</source>
        <translation>Nessun archivio protetto delle password è disponibile. Le tue password restano solo fino alla chiusura di Mirvo.</translation>
    </message>
</context>
</TS>
