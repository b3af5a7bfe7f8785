ChoiceDelegate {}
