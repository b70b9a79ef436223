<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="GENERIC_NETWORK_ERROR">
        <source>The service cannot be reached. Check your connection and try again.</source>
        <translation>Impossibile raggiungere il servizio. Controlla la connessione e riprova.</translation>
    </message>
    <message id="GENERIC_ERROR_STRING">
        <source>An error occurred</source>
        <translation>Si è verificato un errore</translation>
    </message>
    <message id="OK_GENERIC">
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
    <message id="OK_CONNECTION_TEST">
        <source>The connection to the service works.</source>
        <translation>La connessione al servizio funziona.</translation>
    </message>
    <message id="OK_MESSAGE_SENT">
        <source>Message sent.</source>
        <translation>Messaggio inviato.</translation>
    </message>
    <message id="OK_MAIL_SENT">
        <source>Message sent by e-mail.</source>
        <translation>Messaggio inviato per e-mail.</translation>
    </message>
    <message id="OK_FIRST_SMS_FREE">
        <source>Your first message is free.</source>
        <translation>Il tuo primo messaggio è gratuito.</translation>
    </message>
    <message id="OK_CAPTCHA">
        <source>Type the code shown in the picture to send the message.</source>
        <translation>Scrivi il codice mostrato nell'immagine per inviare il messaggio.</translation>
    </message>
    <message id="KO_DUPLICATE_REQUEST">
        <source>This request has already been received.</source>
        <translation>Questa richiesta è già stata ricevuta.</translation>
    </message>
    <message id="KO_WRONG_INPUT">
        <source>Some of the data sent is not valid.</source>
        <translation>Alcuni dati inviati non sono validi.</translation>
    </message>
    <message id="KO_RECIPIENT_NOT_VALID">
        <source>The recipient's number is not valid.</source>
        <translation>Il numero del destinatario non è valido.</translation>
    </message>
    <message id="KO_RECIPIENT_INTERNATIONAL">
        <source>Messages to foreign numbers cannot be sent with this service.</source>
        <translation>Con questo servizio non si possono inviare messaggi a numeri esteri.</translation>
    </message>
    <message id="KO_TEXT_TOO_LONG">
        <source>The text is too long.</source>
        <translation>Il testo è troppo lungo.</translation>
    </message>
    <message id="KO_MIRVO_WRONG_USER_OR_PASS">
        <source>Wrong Mirvo user name or password.</source>
        <translation>Nome utente o password Mirvo errati.</translation>
    </message>
    <message id="KO_MIRVO_EMAIL_NOT_VALIDATED">
        <source>Your e-mail address has not been confirmed yet.</source>
        <translation>Il tuo indirizzo e-mail non è ancora stato confermato.</translation>
    </message>
    <message id="KO_SERVICE_WRONG_USER_OR_PASS">
        <source>Wrong user name or password for the operator's site.</source>
        <translation>Nome utente o password del sito dell'operatore errati.</translation>
    </message>
    <message id="KO_SERVICE_INCOMPLETE_REGISTRATION">
        <source>Your registration on the operator's site is not complete.</source>
        <translation>La tua registrazione sul sito dell'operatore non è completa.</translation>
    </message>
    <message id="KO_SERVICE_MISS_AT_IN_USER">
        <source>The user name for this service must contain "@".</source>
        <translation>Il nome utente per questo servizio deve contenere "@".</translation>
    </message>
    <message id="KO_SERVICE_WRONG_EMAIL">
        <source>The e-mail address for this service is not valid.</source>
        <translation>L'indirizzo e-mail per questo servizio non è valido.</translation>
    </message>
    <message id="KO_FREE_MESSAGE_LEFT">
        <source>You have no free messages left on this service.</source>
        <translation>Non hai più messaggi gratuiti su questo servizio.</translation>
    </message>
    <message id="KO_FREE_CREDIT_LEFT">
        <source>You have no free credit left on this service.</source>
        <translation>Non hai più credito gratuito su questo servizio.</translation>
    </message>
    <message id="KO_RECIPIENT_NOT_VODAFONE">
        <source>This service only sends to Vodafone numbers.</source>
        <translation>Questo servizio invia solo a numeri Vodafone.</translation>
    </message>
    <message id="KO_WRONG_VODAFONE_SENDER">
        <source>The Vodafone sender number is not valid.</source>
        <translation>Il numero mittente Vodafone non è valido.</translation>
    </message>
    <message id="KO_WRONG_VODAFONE_BM">
        <source>The Vodafone sender is not enabled for this service.</source>
        <translation>Il mittente Vodafone non è abilitato a questo servizio.</translation>
    </message>
    <message id="KO_RECIPIENT_NOT_TIM">
        <source>This service only sends to TIM numbers.</source>
        <translation>Questo servizio invia solo a numeri TIM.</translation>
    </message>
    <message id="KO_MAX_SMS_RECIPIENT">
        <source>You have reached the most messages for this recipient.</source>
        <translation>Hai raggiunto il numero massimo di messaggi per questo destinatario.</translation>
    </message>
    <message id="KO_CAPTCHA_WRONG_CODE">
        <source>The code you typed is wrong.</source>
        <translation>Il codice inserito è errato.</translation>
    </message>
    <message id="KO_CAPTCHA_WRONG_LENGTH">
        <source>The code you typed has the wrong length.</source>
        <translation>Il codice inserito ha una lunghezza errata.</translation>
    </message>
    <message id="KO_CAPTCHA_TIMEOUT">
        <source>The time to type the code has run out.</source>
        <translation>Il tempo per inserire il codice è scaduto.</translation>
    </message>
    <message id="KO_CAPTCHA_MAX_TRIES">
        <source>Too many wrong codes.</source>
        <translation>Troppi codici errati.</translation>
    </message>
    <message id="KO_CAPTCHA_GENERIC_ERROR">
        <source>The code could not be checked.</source>
        <translation>Non è stato possibile verificare il codice.</translation>
    </message>
    <message id="KO_USERNAME_NOT_AVAILABLE">
        <source>This user name is already taken.</source>
        <translation>Questo nome utente è già in uso.</translation>
    </message>
    <message id="KO_USERNAME_NOT_VALID">
        <source>This user name is not valid.</source>
        <translation>Questo nome utente non è valido.</translation>
    </message>
    <message id="KO_SMS_NOT_RECEIVED">
        <source>The confirmation message has not been received.</source>
        <translation>Il messaggio di conferma non è stato ricevuto.</translation>
    </message>
    <message id="KO_SYMBIAN_UNKWOWN_NUMBER">
        <source>Your phone number is not known.</source>
        <translation>Il tuo numero di telefono non è conosciuto.</translation>
    </message>
    <message id="KO_EMAIL_NOT_VALID">
        <source>The e-mail address is not valid.</source>
        <translation>L'indirizzo e-mail non è valido.</translation>
    </message>
    <message id="KO_NUMBER_NOT_VALID">
        <source>The phone number is not valid.</source>
        <translation>Il numero di telefono non è valido.</translation>
    </message>
    <message id="KO_NUMBER_ALREADY_ASSOCIATED">
        <source>This phone number already belongs to another user.</source>
        <translation>Questo numero di telefono appartiene già a un altro utente.</translation>
    </message>
    <message id="KO_REG_SESSION_ID_NOT_VALID">
        <source>The registration has expired. Please start again.</source>
        <translation>La registrazione è scaduta. Ricomincia, per favore.</translation>
    </message>
    <message id="KO_REG_INCOMPLETE_PN_REQUIRED">
        <source>To complete the registration, enter your phone number.</source>
        <translation>Per completare la registrazione inserisci il tuo numero di telefono.</translation>
    </message>
    <message id="KO_EMAIL_ALREADY_REGISTERED">
        <source>This e-mail address is already registered.</source>
        <translation>Questo indirizzo e-mail è già registrato.</translation>
    </message>
    <message id="KO_USERNAME_TOO_SHORT">
        <source>The user name is too short.</source>
        <translation>Il nome utente è troppo corto.</translation>
    </message>
    <message id="KO_PASSWORD_TOO_SHORT">
        <source>The password is too short.</source>
        <translation>La password è troppo corta.</translation>
    </message>
    <message id="KO_PASSWORD_EQUAL_USERNAME">
        <source>The password must differ from the user name.</source>
        <translation>La password deve essere diversa dal nome utente.</translation>
    </message>
    <message id="KO_PASSWORD_TOO_SIMPLE">
        <source>The password is too simple.</source>
        <translation>La password è troppo semplice.</translation>
    </message>
    <message id="KO_USERNAME_NOT_REGISTERED">
        <source>This user name is not registered.</source>
        <translation>Questo nome utente non è registrato.</translation>
    </message>
    <message id="KO_GENERIC_ERROR">
        <source>The request could not be completed.</source>
        <translation>Non è stato possibile completare la richiesta.</translation>
    </message>
    <message id="KO_SERVICE_DOWN">
        <source>The service is not working right now. Try again later.</source>
        <translation>Il servizio al momento non funziona. Riprova più tardi.</translation>
    </message>
    <message id="KO_TEMPORARY_FAILURE">
        <source>A temporary failure occurred. Try again later.</source>
        <translation>Si è verificato un errore temporaneo. Riprova più tardi.</translation>
    </message>
    <message id="KO_SERVICE_NOT_MORE_AVAILABLE">
        <source>This service is no longer available.</source>
        <translation>Questo servizio non è più disponibile.</translation>
    </message>
    <message id="KO_OLD_VERSION">
        <source>This version of Mirvo is too old. Please update it.</source>
        <translation>Questa versione di Mirvo è troppo vecchia. Aggiornala, per favore.</translation>
    </message>
    <message id="KO_MAINTENANCE">
        <source>The service is under maintenance. Try again later.</source>
        <translation>Il servizio è in manutenzione. Riprova più tardi.</translation>
    </message>
    <message id="KO_FREE_END">
        <source>The free messages for today are over.</source>
        <translation>I messaggi gratuiti di oggi sono finiti.</translation>
    </message>
    <message id="KO_SERVICE_TESTING">
        <source>This service is being tested and cannot be used yet.</source>
        <translation>Questo servizio è in prova e non si può ancora usare.</translation>
    </message>
    <message id="KO_USER_BANNED_SITES">
        <source>Your account cannot use the operators' sites.</source>
        <translation>Il tuo account non può usare i siti degli operatori.</translation>
    </message>
    <message id="KO_USER_MIRVO_SITES">
        <source>This operator's site can only be used through Mirvo.</source>
        <translation>Il sito di questo operatore si può usare solo tramite Mirvo.</translation>
    </message>
    <message id="KO_MESSAGES_NEVER_BOUGHT">
        <source>You have never bought messages.</source>
        <translation>Non hai mai acquistato messaggi.</translation>
    </message>
    <message id="KO_NO_MESSAGE_LEFT">
        <source>You have no messages left.</source>
        <translation>Non hai più messaggi a disposizione.</translation>
    </message>
    <message id="KO_SENDER_NOT_SETTED">
        <source>No sender has been set.</source>
        <translation>Non è stato impostato alcun mittente.</translation>
    </message>
    <message id="KO_SENDER_NOT_VERIFIED">
        <source>The sender has not been verified.</source>
        <translation>Il mittente non è stato verificato.</translation>
    </message>
    <message id="KO_MIRVOOUT_MAINTENANCE">
        <source>Sending is under maintenance. Try again later.</source>
        <translation>L'invio è in manutenzione. Riprova più tardi.</translation>
    </message>
    <message id="KO_ORDER_BLOCKED">
        <source>Your order has been blocked.</source>
        <translation>Il tuo ordine è stato bloccato.</translation>
    </message>
    <message id="KO_CONTRACT_RECESS">
        <source>Your contract has been withdrawn.</source>
        <translation>Il tuo contratto è stato disdetto.</translation>
    </message>
    <message id="KO_WRONG_SENDER">
        <source>The sender is not valid.</source>
        <translation>Il mittente non è valido.</translation>
    </message>
    <message id="KO_INVALID_COMMAND">
        <source>The service did not accept this message.</source>
        <translation>Il servizio non ha accettato questo messaggio.</translation>
    </message>
    <message id="KO_CREDIT_MOVING_NOT_ENOUGH_MONEY">
        <source>You do not have enough credit for this transfer (your credit: %1 euro).</source>
        <translation>Non hai credito sufficiente per questo trasferimento (il tuo credito: %1 euro).</translation>
    </message>
    <message id="KO_CREDIT_MOVING_NOT_VALID_PHONE">
        <source>The phone number for the transfer is not valid.</source>
        <translation>Il numero di telefono per il trasferimento non è valido.</translation>
    </message>
    <message id="KO_CREDIT_MOVING_NOT_VALID_USERNAME">
        <source>The user name for the transfer is not valid.</source>
        <translation>Il nome utente per il trasferimento non è valido.</translation>
    </message>
    <message id="KO_CREDIT_MOVING_NOT_ALLOWED">
        <source>Credit transfers are not allowed for your account.</source>
        <translation>I trasferimenti di credito non sono consentiti per il tuo account.</translation>
    </message>
    <message id="KO_CREDIT_MOVING_TO_YOURSELF_NOT_ALLOWED">
        <source>You cannot transfer credit to yourself.</source>
        <translation>Non puoi trasferire credito a te stesso.</translation>
    </message>
    <message id="KO_MIRVOIN_NUMBER_NOT_PRESENT">
        <source>The recipient cannot receive messages through Mirvo.</source>
        <translation>Il destinatario non può ricevere messaggi tramite Mirvo.</translation>
    </message>
    <message id="KO_MIRVOIN_NOT_YET_AUTHORIZED">
        <source>The recipient has not authorised you yet.</source>
        <translation>Il destinatario non ti ha ancora autorizzato.</translation>
    </message>
    <message id="KO_MIRVOIN_NOT_AUTHORIZED">
        <source>The recipient does not accept your messages.</source>
        <translation>Il destinatario non accetta i tuoi messaggi.</translation>
    </message>
    <message id="KO_MIRVOIN_USERNAME_NOT_PRESENT">
        <source>This user is not known to Mirvo.</source>
        <translation>Questo utente non è conosciuto da Mirvo.</translation>
    </message>
    <message id="KO_MIRVOIN_PN_USERNAME_WRONG_ASSOCIATION">
        <source>The phone number does not belong to this user.</source>
        <translation>Il numero di telefono non appartiene a questo utente.</translation>
    </message>
    <message id="KO_MIRVOIN_GENERIC_ERROR">
        <source>The message could not be delivered.</source>
        <translation>Non è stato possibile consegnare il messaggio.</translation>
    </message>
    <message id="KO_MIRVOIN_SENDER_NOT_VERIFIED">
        <source>Your phone number has not been verified.</source>
        <translation>Il tuo numero di telefono non è stato verificato.</translation>
    </message>
    <message id="KO_MIRVOIN_RECIPIENT_NO_BUZZ">
        <source>The recipient does not receive notifications.</source>
        <translation>Il destinatario non riceve notifiche.</translation>
    </message>
    <message id="KO_INVITE_LIMIT_NUMBER_REACHED">
        <source>You have sent as many invitations as allowed.</source>
        <translation>Hai inviato il numero massimo di inviti consentiti.</translation>
    </message>
    <message id="KO_INVITE_USER_ALREADY_HAS_MIRVO">
        <source>This friend already uses Mirvo.</source>
        <translation>Questo amico usa già Mirvo.</translation>
    </message>
    <message id="KO_STATUS_UPDATE_TEXT_TOO_LONG">
        <source>The status text is too long.</source>
        <translation>Il testo dello stato è troppo lungo.</translation>
    </message>
    <message id="KO_STATUS_UPDATE_IMAGE_TOO_BIG">
        <source>The picture is too big.</source>
        <translation>L'immagine è troppo grande.</translation>
    </message>
    <message id="KO_STATUS_UPDATE_IMAGE_NOT_READABLE">
        <source>The picture cannot be read.</source>
        <translation>Non è possibile leggere l'immagine.</translation>
    </message>
    <message id="KO_ACTIVATION_CODE_SMS_LIMIT_REACHED">
        <source>You have asked for too many activation codes.</source>
        <translation>Hai richiesto troppi codici di attivazione.</translation>
    </message>
    <message id="KO_ACTIVATION_CODE_WRONG">
        <source>The activation code is wrong.</source>
        <translation>Il codice di attivazione è errato.</translation>
    </message>
    <message id="KO_NO_VERIFICATION_CODE_FOUND">
        <source>No activation code was found for this number.</source>
        <translation>Non è stato trovato alcun codice di attivazione per questo numero.</translation>
    </message>
</context>
</TS>
