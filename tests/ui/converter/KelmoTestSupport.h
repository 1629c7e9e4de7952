// What the converter's window tests share: the main window started with scripted dialogs,
// and its status panels.
#pragma once

#include <QLabel>
#include <memory>

#include "Kelmomain.h"
#include "ScriptedDialogs.h"
#include "StatusPanels.h"

namespace vixo::test {

// Installs scripted dialogs (dialogs points at them) and shows a new main window.
inline std::unique_ptr<TKelmoForm> StartKelmo(ScriptedDialogs*& dialogs) {
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    SetAppDialogs(std::move(scripted));
    auto form = std::make_unique<TKelmoForm>();
    form->show();
    return form;
}

inline void StopKelmo(std::unique_ptr<TKelmoForm>& form) {
    form.reset();
    SetAppDialogs(nullptr);
}

inline QLabel* KelmoStatusPanel(const TKelmoForm& form, int i) {
    return form.findChild<StatusPanels*>(QStringLiteral("StatusPanels"))->Panel(i);
}

}  // namespace vixo::test
