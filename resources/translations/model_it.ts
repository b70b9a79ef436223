<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="CredentialStoreUnavailable">
        <source>No protected password store is available. Your passwords are kept only until Mirvo closes.</source>
        <translation>Nessun archivio protetto delle password è disponibile. Le tue password restano solo fino alla chiusura di Mirvo.</translation>
    </message>
    <message id="AddressBookNotWritable">
        <source>The address book file could not be read as a list of contacts, so Mirvo leaves it as it is: the contact was not added.</source>
        <translation>Il file della rubrica non si può leggere come elenco di contatti, quindi Mirvo lo lascia com&apos;è: il contatto non è stato aggiunto.</translation>
    </message>
</context>
</TS>
