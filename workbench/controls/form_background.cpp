/*
 * Builds a TrBackground on the form and sets its key last, because SetRegKey reads and applies the
 * stored value at once, with the properties set before it in force.
 */
#include "form_background.h"

#include "app_routines.h"
#include "registry_store.h"

namespace vireth::workbench {

TrBackground *CreateFormBackground(QWidget *form, std::optional<qint32> colour)
{
    auto *background = new TrBackground(form);
    background->setObjectName(QStringLiteral("rBackground1"));
    background->SetAutoSave(true);
    background->SetRedrawBkg(false);
    if (colour)
        background->SetColor(*colour);
    background->SetRegKey(registry::RegistryBasePath() + kRegistrySubKey
                          + QStringLiteral("\\Background"));
    return background;
}

} // namespace vireth::workbench
