#pragma once

// Ids shared by the reference dialog's template and its code.
#define IDD_MAIN 1
#define IDC_STATUS 100
#define IDC_APPLY 101
