import Tarnwell.Theme

Picture {
    objectName: "Expense"
    baseName: "ic_Expense"
}
