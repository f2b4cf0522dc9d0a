/*
 * Changes the box's state and raises OnClick only when the state really changes.
 */
#include "shell/check_box.h"

void TCheckBox::SetChecked(bool checked) {
    if (checked == State) return;
    State = checked;
    if (OnClick) OnClick(*this);
}
