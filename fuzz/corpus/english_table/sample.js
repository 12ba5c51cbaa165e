// English names
var ruzarTranslations = [
  {"ID": "Bilangan", "EN": "Numbers"},
  {"ID": "  Aljabar ", "EN": " Algebra  "},
  {"ID": "Membilang Benda", "EN": "Counting Objects"},
  {"ID": "Bilangan", "EN": "Numbers again"}
];
