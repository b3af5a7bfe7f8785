pragma ComponentBehavior: Bound

import QtQuick
import Tarnwell.Common
import Tarnwell.Expenses

ScreenPage {
    id: page

    required property ExpensesChildGeneral screen

    view: screen

    GroupedListPage {
        objectName: "lstExpenses"
        model: page.screen.expenses
        // One group for each whole title; only its heading is cut.
        longestHeading: 35
        emptyText: qsTr("There are no items on File!")
        delegate: ExpenseRenderer {
            width: ListView.view.width
            onOpened: page.screen.openExpense(index)
            onTicked: ticked => page.screen.setTicked(index, ticked)
        }
    }
}
