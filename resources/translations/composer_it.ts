<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="Select">
        <source>Select</source>
        <translation>Scegli</translation>
    </message>
    <message id="Compose">
        <source>Compose</source>
        <translation>Nuovo</translation>
    </message>
    <message id="NoRecipient">
        <source>Add at least one recipient.</source>
        <translation>Aggiungi almeno un destinatario.</translation>
    </message>
    <message id="MessageTextMissing">
        <source>Write the text of the message.</source>
        <translation>Scrivi il testo del messaggio.</translation>
    </message>
    <message id="InvalidRecipientPhoneNumber">
        <source>%1 is not a valid phone number.</source>
        <translation>%1 non è un numero di telefono valido.</translation>
    </message>
    <message id="NoPictureAllowed">
        <source>Pictures can only be sent with the Standard service.</source>
        <translation>Le immagini si possono inviare solo con il servizio Standard.</translation>
    </message>
    <message id="AddSignature?">
        <source>Add your signature?</source>
        <translation>Aggiungere la firma?</translation>
    </message>
    <message id="TakePicture?">
        <source>Add a picture</source>
        <translation>Aggiungi un'immagine</translation>
    </message>
    <message id="BrowsePictures">
        <source>Choose from pictures</source>
        <translation>Scegli dalle immagini</translation>
    </message>
    <message id="TakePicture">
        <source>Take a picture</source>
        <translation>Scatta una foto</translation>
    </message>
    <message id="Picture">
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message id="Info">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="Important">
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message id="SendingCount">
        <source>Sending %1 of %2...</source>
        <translation>Invio %1 di %2...</translation>
    </message>
    <message id="PreSend">
        <source>Preparing...</source>
        <translation>Preparazione...</translation>
    </message>
    <message id="MessageSent">
        <source>Message sent</source>
        <translation>Messaggio inviato</translation>
    </message>
    <message id="MessageSentUsingMirvo">
        <source>Message sent with %1</source>
        <translation>Messaggio inviato con %1</translation>
    </message>
    <message id="SMSCost">
        <source>Cost: %1</source>
        <translation>Costo: %1</translation>
    </message>
    <message id="LeftSMSForAccount">
        <source>. Messages left: %1</source>
        <translation>. Messaggi rimasti: %1</translation>
    </message>
    <message id="RunningOutBoughtCredit">
        <source>Only %1 bought messages are left on %2.</source>
        <translation>Restano solo %1 messaggi acquistati su %2.</translation>
    </message>
    <message id="RunningOutGiftCredit">
        <source>Only %1 free messages are left on %2.</source>
        <translation>Restano solo %1 messaggi gratuiti su %2.</translation>
    </message>
    <message id="BoughtCreditRunOut">
        <source>%1 bought messages left on %2: your credit has run out.</source>
        <translation>%1 messaggi acquistati rimasti su %2: il credito è esaurito.</translation>
    </message>
    <message id="GiftCreditCreditRunOut">
        <source>%1 free messages left on %2: your free credit has run out.</source>
        <translation>%1 messaggi gratuiti rimasti su %2: il credito gratuito è esaurito.</translation>
    </message>
    <message id="GiftCreditCreditRunOutCanSendInvites">
        <source>%1 free messages left on %2: invite your friends to earn more.</source>
        <translation>%1 messaggi gratuiti rimasti su %2: invita i tuoi amici per averne altri.</translation>
    </message>
    <message id="MirvoUpdate1">
        <source>A new version of the application is available.</source>
        <translation>È disponibile una nuova versione dell'applicazione.</translation>
    </message>
    <message id="SitePromotion">
        <source>A promotion is waiting for you on the web site.</source>
        <translation>Una promozione ti aspetta sul sito.</translation>
    </message>
    <message id="PersonalPromotion">
        <source>A personal promotion is waiting for you.</source>
        <translation>Una promozione personale ti aspetta.</translation>
    </message>
    <message id="InviteFriend?">
        <source>%1 does not use the service yet. Send an invitation?</source>
        <translation>%1 non usa ancora il servizio. Inviare un invito?</translation>
    </message>
    <message id="MultipleSendFailed">
        <source>Some messages could not be sent.</source>
        <translation>Alcuni messaggi non sono stati inviati.</translation>
    </message>
    <message id="RetrySend">
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message id="InviteSent">
        <source>The invitation has been sent.</source>
        <translation>L'invito è stato inviato.</translation>
    </message>
</context>
</TS>
