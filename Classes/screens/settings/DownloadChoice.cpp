/*
 * Maps the stored start-up download value to three switch states and back, as plain values without
 * any user interface. A change yields a whole new choice, so the switches not touched are cleared
 * too.
 */
#include "screens/settings/DownloadChoice.h"

DownloadChoice DownloadChoice::fromStored(int value) {
    DownloadChoice choice;
    choice.yes = value == StartupDownloadModeYes;
    choice.no = value == StartupDownloadModeNo;
    choice.ask = value == StartupDownloadModeAsk;
    return choice;
}

DownloadChoice DownloadChoice::afterChange(Switch changed, bool nowOn) {
    DownloadChoice choice;
    if (!nowOn) {
        // Turning any of them off falls back to asking.
        choice.ask = true;
        return choice;
    }
    choice.yes = changed == Yes;
    choice.no = changed == No;
    choice.ask = changed == Ask;
    return choice;
}

StartupDownloadMode DownloadChoice::value() const {
    // With all three off, as after an unknown stored value, the result is Ask.
    return yes ? StartupDownloadModeYes : no ? StartupDownloadModeNo : StartupDownloadModeAsk;
}
