/*
 * Gives out the installed presenter or, while none is set, one headless fallback created on first
 * use.
 */
#include "platform/AlertPresenter.h"

#include "platform/HeadlessAlertPresenter.h"

namespace {
AlertPresenter*& installed() {
    static AlertPresenter* presenter = nullptr;
    return presenter;
}
}  // namespace

AlertPresenter::~AlertPresenter() {
    // Destroying a presenter that is not the installed one leaves the current one in place.
    if (installed() == this) {
        installed() = nullptr;
    }
}

AlertPresenter* AlertPresenter::current() {
    if (installed()) {
        return installed();
    }
    static HeadlessAlertPresenter fallback;
    return &fallback;
}

void AlertPresenter::setCurrent(AlertPresenter* presenter) {
    installed() = presenter;
}
