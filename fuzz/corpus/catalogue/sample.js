// catalogue
var ruzarItems = [
  {"F Kelas": "Kelas 1", "F Bab": 1, "ID": "MA1011", "SubBab": "Membilang Benda", "Judul": "Membilang Benda (1–10)", "Fase": "A", "Elemen": "Bilangan", "Bab Besar": "Kelas 1 · Bab 1: Bilangan sampai 20", "Title": "Counting Objects 1 to 10"},
  {"F Kelas": "Kelas 3", "F Bab": 2.0, "ID": "MA3021", "SubBab": "Pecahan", "Judul": "", "Fase": "b", "Elemen": "Bilangan", "Bab Besar": "Kelas 3 · Bab 2", "Title": null, "Bab": 2},
  {"F Kelas": "Kelas 5", "F Bab": "3", "ID": "MA5031", "SubBab": "Data", "Judul": "Diagram", "Fase": "C", "Elemen": "Analisis Data", "Bab Besar": "Kelas 5 · Bab 3"}
];
