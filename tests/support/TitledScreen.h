#pragma once

#include <QString>

#include "platform/ui/ViewController.h"

// A plain screen titled with its interface-file name, for tests that need screens on a stack
// and nothing of what a real screen does.
class TitledScreen : public ViewController {
public:
    explicit TitledScreen(const QString& nibName) : ViewController(nibName) { setTitle(nibName); }
};
