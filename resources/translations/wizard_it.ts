<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="WizardStartBtn">
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message id="WizardWelcomeTitle">
        <source>Welcome to Mirvo</source>
        <translation>Benvenuto in Mirvo</translation>
    </message>
    <message id="WizardWelcomeText">
        <source>Send text messages from your phone through the Mirvo service. A few steps set the application up: a test of the connection, your account, and the activation of your number.</source>
        <translation>Invia SMS dal tuo telefono con il servizio Mirvo. Pochi passi configurano l'applicazione: un test della connessione, il tuo account e l'attivazione del tuo numero.</translation>
    </message>
    <message id="ConnectionTest">
        <source>Connection test</source>
        <translation>Connessione</translation>
    </message>
    <message id="WizardConnectionTestText">
        <source>Testing the connection to the Mirvo service. This takes a moment.</source>
        <translation>Verifica della connessione al servizio Mirvo in corso. Attendi qualche istante.</translation>
    </message>
    <message id="WizardLoginBtn">
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message id="WizardRegisterBtn">
        <source>Sign up</source>
        <translation>Registrati</translation>
    </message>
    <message id="WizardForgotPwdText">
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message id="WizardUsernamePH">
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message id="WizardPasswordPH">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="NewAccount">
        <source>New account</source>
        <translation>Nuovo account</translation>
    </message>
    <message id="ActivationRequest">
        <source>Activation</source>
        <translation>Attivazione</translation>
    </message>
    <message id="PhoneNumber">
        <source>Phone number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message id="WizardSendTempPwdBtn">
        <source>Send me the code</source>
        <translation>Inviami il codice</translation>
    </message>
    <message id="WizardEditPnText">
        <source>Your number must be confirmed before you can send messages. Check it, or type it, with the country code:</source>
        <translation>Il tuo numero deve essere confermato prima di poter inviare messaggi. Controllalo, o scrivilo, con il prefisso internazionale:</translation>
    </message>
    <message id="WizardPnText">
        <source>The service texts an activation code to this number.</source>
        <translation>Il servizio invia un codice di attivazione a questo numero.</translation>
    </message>
    <message id="ActivationCode">
        <source>Activation code</source>
        <translation>Codice</translation>
    </message>
    <message id="WizardInsertTempPwdPH">
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message id="WizardSendCodeBtn">
        <source>Confirm the code</source>
        <translation>Conferma il codice</translation>
    </message>
    <message id="WizardResendCodeBtn">
        <source>Send a new code</source>
        <translation>Invia un nuovo codice</translation>
    </message>
    <message id="WizardTempPwdText">
        <source>Type the activation code that the service texted to your phone. If your account has no password yet, the code becomes your password.</source>
        <translation>Scrivi il codice di attivazione che il servizio ha inviato al tuo telefono. Se il tuo account non ha ancora una password, il codice diventa la tua password.</translation>
    </message>
    <message id="ConfigurationFinished">
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message id="WizardEndBtn">
        <source>Start using Mirvo</source>
        <translation>Inizia a usare Mirvo</translation>
    </message>
    <message id="WizardEndTitle">
        <source>All set!</source>
        <translation>Tutto pronto!</translation>
    </message>
    <message id="WizardEndText">
        <source>Your account is ready. Write your first message from the main screen.</source>
        <translation>Il tuo account è pronto. Scrivi il tuo primo messaggio dalla schermata principale.</translation>
    </message>
    <message id="InsertValidUsername">
        <source>Type a user name of at least 3 characters</source>
        <translation>Inserisci un nome utente di almeno 3 caratteri</translation>
    </message>
    <message id="InsertValidPassword">
        <source>Type your password</source>
        <translation>Inserisci la tua password</translation>
    </message>
    <message id="InsertValidEmail">
        <source>Type a valid e-mail address</source>
        <translation>Inserisci un indirizzo e-mail valido</translation>
    </message>
    <message id="InsertValidCode">
        <source>Type the activation code you received</source>
        <translation>Inserisci il codice di attivazione ricevuto</translation>
    </message>
    <message id="EditPasswordMsg">
        <source>To get a new password, sign in to your account on the Mirvo website.</source>
        <translation>Per ottenere una nuova password, accedi al tuo account sul sito di Mirvo.</translation>
    </message>
    <message id="TermsURL">
        <source>/terms.html</source>
        <translation>/it/terms.html</translation>
    </message>
    <message id="Terms">
        <source>Conditions</source>
        <translation>Condizioni</translation>
    </message>
    <message id="PrivacyURL">
        <source>/privacy.html</source>
        <translation>/it/privacy.html</translation>
    </message>
    <message id="Privacy">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="PageNotLoaded">
        <source>The page could not be loaded</source>
        <translation>Non è stato possibile caricare la pagina</translation>
    </message>
    <message id="ConfirmOwnPhoneNumber">
        <source>Is %1 your own phone number? The activation code will be texted to it.</source>
        <translation>%1 è il tuo numero di telefono? Il codice di attivazione sarà inviato a questo numero.</translation>
    </message>
    <message id="AddressBookAnalysisPopup">
        <source>Find out which of your contacts use Mirvo? The numbers of your address book are compared with the service's users.</source>
        <translation>Vuoi sapere quali dei tuoi contatti usano Mirvo? I numeri della tua rubrica saranno confrontati con quelli degli utenti del servizio.</translation>
    </message>
    <message id="AddressBookAnalysisNone">
        <source>None of your contacts uses Mirvo yet.</source>
        <translation>Nessuno dei tuoi contatti usa ancora Mirvo.</translation>
    </message>
    <message id="AddressBookAnalysisOne">
        <source>One of your contacts uses Mirvo:%1</source>
        <translation>Uno dei tuoi contatti usa Mirvo:%1</translation>
    </message>
    <message id="AddressBookAnalysisEnded">
        <source>%1 of your contacts use Mirvo:%2</source>
        <translation>%1 dei tuoi contatti usano Mirvo:%2</translation>
    </message>
    <message id="FreeSMSAvailable">
        <source>You have %1 free messages to send</source>
        <translation>Hai %1 messaggi gratuiti da inviare</translation>
    </message>
    <message id="WelcomeSMSText">
        <source>Welcome to Mirvo! Your account is ready: write to your friends from the main screen.</source>
        <translation>Benvenuto in Mirvo! Il tuo account è pronto: scrivi ai tuoi amici dalla schermata principale.</translation>
    </message>
</context>
</TS>
