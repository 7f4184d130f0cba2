#pragma once

#include "ui_Help_frm.h"

#include <QDialog>

// Five pages of help on tabs; opens on "Introduction", then keeps the page
// last chosen. Closing it only hides it.
class THelpForm : public QDialog, private Ui::THelpForm {
    Q_OBJECT

public:
    explicit THelpForm(QWidget *parent = nullptr);
};
