#include "game/UI/UIForms/ShopUIForm.h"

#include "packages/com.vortan.ui/Runtime/IUIManager.h"

void ShopUIForm::OnESCClick() {
    if (Vortan::UI::IUIManager* ui = UI())
        ui->Back();
}
