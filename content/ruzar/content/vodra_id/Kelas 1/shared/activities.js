// Kelas 1 activities: counting to 20, adding and subtracting, shapes, measuring, patterns, pictograms.
(function () {
  'use strict';
  var N = Numbara, t = N.t, D = N.draw, mistake = N.mistake;

  var THINGS = {
    apple: t('apel', 'apples'), star: t('bintang', 'stars'), ball: t('bola', 'balls'),
    flower: t('bunga', 'flowers'), fish: t('ikan', 'fish'), orange: t('jeruk', 'oranges')
  };
  var ONE = { apple: 'apple', star: 'star', ball: 'ball', flower: 'flower', fish: 'fish', orange: 'orange' };
  var KINDS = Object.keys(THINGS);
  // "1 apple", "3 apples" in English.
  function things(n, kind) { return N.count(n, THINGS[kind], ONE[kind], N.T(THINGS[kind], 'en')); }
  function seq(n, from) {
    var a = [];
    for (var i = from || 1; i <= n; i++) a.push(i);
    return a.join(', ');
  }

  N.define('MA1011', {
    title: t('Membilang Benda (1–10)', 'Counting Objects 1 to 10'),
    intro: t('Hitung bendanya, lalu tulis banyaknya.', 'Count the objects, then write how many.'),
    make: function (R) {
      // Easy: up to five in one row; hard: six to ten in rows of another length than five.
      var n = R.int(R.at(1, 1, 6), R.at(5, 10, 10)), kind = R.pick(KINDS), perRow = R.at(5, 5, R.pick([3, 4, 6]));
      return {
        text: t('Ada berapa @b pada gambar?', 'How many @b are in the picture?', { b: THINGS[kind] }),
        visual: function (box) { D.objectRows(box, kind, n, { perRow: perRow }); },
        input: { kind: 'number', answer: n },
        hint: t('Klik benda satu per satu sambil menyebut 1, 2, 3, … Bilangan terakhir yang kamu sebut adalah banyaknya benda.',
          'Click the objects one by one while saying 1, 2, 3, … The last number you say tells how many there are.'),
        solution: [t('Hitung satu per satu: @s.', 'Count one by one: @s.', { s: seq(n) }),
          t('Bilangan terakhir adalah @n. Jadi ada @c.', 'The last number is @n. So there are @c.', { n: n, c: things(n, kind) })],
        explain: t('Saat membilang, setiap benda dihitung tepat satu kali. Bilangan terakhir yang disebut menunjukkan banyaknya semua benda.',
          'When counting, each object is counted exactly once. The last number said tells how many objects there are in all.')
      };
    }
  });

  N.define('MA1012', {
    title: t('Membilang Benda (11–20)', 'Counting Objects 11 to 20'),
    intro: t('Sepuluh di atas. Hitung semuanya, lalu pilih.', 'Ten on top. Count them all, then choose.'),
    make: function (R) {
      var n = R.int(11, R.at(15, 20, 20)), kind = R.pick(KINDS), rest = n - 10;
      // Hard: the options lie close together, one of them the ones digit before the ten ("41" for 14).
      var o = R.options(n, R.at([n + 1, n - 1, rest, n + 10 > 20 ? n - 2 : n + 2], [n + 1, n - 1, n + 10 > 20 ? n - 2 : n + 2, rest],
        [n + 1, n - 1, rest * 10 + 1 === n ? n + 2 : rest * 10 + 1, n - 2]).filter(function (x) { return x > 0; }));
      return {
        text: t('Ada berapa @b pada gambar?', 'How many @b are in the picture?', { b: THINGS[kind] }),
        visual: function (box) { D.objectRows(box, kind, n, { perRow: 10, r: 28 }); },
        input: { kind: 'choice', options: o.options, answer: o.answer },
        hint: t('Satu baris penuh berisi 10. Hitung benda di baris kedua, lalu lanjutkan dari 10.',
          'A full row holds 10. Count the objects in the second row, then go on counting from 10.'),
        solution: [t('Baris pertama: 10 @b.', 'First row: 10 @b.', { b: THINGS[kind] }),
          t('Baris kedua: @c.', 'Second row: @c.', { c: things(rest, kind) }),
          t('$10 + @r = @n$', '$10 + @r = @n$', { r: rest, n: n })],
        explain: t('Bilangan 11 sampai 20 terdiri atas satu puluhan (10) dan beberapa satuan. Misalnya @n = 10 + @r.',
          'The numbers 11 to 20 are made of one ten (10) and some ones. For example, @n = 10 + @r.', { n: n, r: rest })
      };
    }
  });

  N.define('MA1013', {
    title: t('Mana yang Lebih Banyak?', 'Which Group Has More?'),
    intro: t('Bandingkan dua kelompok benda.', 'Compare two groups of objects.'),
    make: function (R) {
      // Easy: small groups far apart; hard: larger groups one apart.
      var a = R.int(2, R.at(6, 12, 15)), b = R.chance(0.2) ? a : R.int(2, R.at(6, 12, 15));
      if (R.level === 0 && a !== b && Math.abs(a - b) < 2) b = a + 2 > 6 ? a - 2 : a + 2;
      if (R.level === 2 && a !== b) b = a + (a >= 15 || R.chance(0.5) && a > 2 ? -1 : 1);
      var kindA = R.pick(KINDS), kindB = R.pick(KINDS);
      var answer = a > b ? 0 : a < b ? 1 : 2;
      var fewer = R.chance(0.3) && a !== b;
      if (fewer) answer = a < b ? 0 : 1;
      var cmp = a > b ? '>' : a < b ? '<' : '=';
      return {
        key: [a, b, kindA, kindB, fewer].join(),
        text: fewer ? t('Kelompok mana yang lebih sedikit?', 'Which group has fewer?')
          : t('Kelompok mana yang lebih banyak?', 'Which group has more?'),
        // One row per group, object under object, so that the pairs can be matched one to one.
        visual: function (box) {
          var gap = 74, r = 28, cols = Math.max(a, b), left = 80;
          var s = D.box(box, left + cols * gap + 20, 190, 'objects');
          D.describe(s, t('Kelompok A: @a. Kelompok B: @b.', 'Group A: @a. Group B: @b.', { a: D.things(kindA, a), b: D.things(kindB, b) }));
          [['A', kindA, a], ['B', kindB, b]].forEach(function (g, row) {
            var y = 48 + row * 94;
            D.text(s, 34, y, g[0], { 'font-size': 40, 'font-weight': 'bold', fill: '#1f6fc5' });
            for (var i = 0; i < g[2]; i++) D.icon(s, g[1], left + gap / 2 + i * gap, y, r);
          });
          for (var i = 0; i < cols; i++) {
            D.svg('line', { x1: left + i * gap + gap, y1: 8, x2: left + i * gap + gap, y2: 182, stroke: '#d5dde8', 'stroke-width': 2, 'stroke-dasharray': '6 6' }, s);
          }
        },
        input: { kind: 'choice', options: [t('Kelompok A', 'Group A'), t('Kelompok B', 'Group B'), t('Sama banyak', 'The same number')], answer: answer,
          mistake: function (i) {
            if (i === 2) return mistake(t('Kedua kelompok tidak sama banyak.', 'The groups do not have the same number.'),
              t('Pasangkan benda A dan B satu-satu. Adakah yang bersisa?', 'Pair the objects of A and B one to one. Is any left over?'));
            if (a === b) return mistake(t('Hitung lagi: apakah ada kelompok yang bersisa?', 'Count again: is any group left over?'),
              t('Pasangkan benda satu-satu: jika tidak ada yang bersisa, keduanya sama banyak.', 'Pair the objects one to one: if none are left over, both are the same.'));
            return mistake(fewer ? t('Kelompok itu lebih banyak. Soalnya menanyakan yang lebih sedikit.', 'That group has more. The question asks which has fewer.')
              : t('Kelompok itu lebih sedikit. Soalnya menanyakan yang lebih banyak.', 'That group has fewer. The question asks which has more.'),
            t('Kelompok yang bersisa saat dipasangkan adalah yang lebih banyak.', 'The group with objects left over after pairing has more.'));
          } },
        hint: t('Hitung setiap kelompok dulu, lalu bandingkan kedua bilangannya.', 'Count each group first, then compare the two numbers.'),
        solution: [t('Kelompok A: @a benda. Kelompok B: @b benda.', 'Group A: @a objects. Group B: @b objects.', { a: a, b: b }),
          t('$@a ' + cmp + ' @b$', '$@a ' + cmp + ' @b$', { a: a, b: b }),
          a === b ? t('Kedua kelompok sama banyak.', 'Both groups have the same number.')
            : t('Kelompok @g lebih @w.', 'Group @g has @w.', {
              g: (answer === 0 ? 'A' : 'B'),
              w: fewer ? t('sedikit', 'fewer') : t('banyak', 'more')
            })],
        explain: t('Bilangan yang lebih besar berarti bendanya lebih banyak. Kita bisa juga memasangkan benda satu-satu: kelompok yang bersisa adalah yang lebih banyak.',
          'A bigger number means more objects. We can also pair the objects one to one: the group with objects left over has more.')
      };
    }
  });

  N.define('MA1021', {
    title: t('Menggabungkan Dua Kelompok Benda', 'Adding by Combining'),
    intro: t('Gabungkan dua kelompok, lalu hitung semuanya.', 'Put both groups together, then count them.'),
    make: function (R) {
      // Easy: sums to ten; medium: to twenty; hard: sums that pass ten.
      var a = R.int(R.at(2, 2, 6), R.at(5, 10, 10)), b = R.int(R.at(2, 2, Math.max(2, 11 - a)), R.at(Math.min(5, 10 - a), Math.min(10, 20 - a), 10)), kind = R.pick(KINDS);
      return {
        text: t('Ada @a @k, lalu datang @b @k lagi. Berapa @k semuanya? $@a + @b = ?$',
          'There are @a @k, then @b more @k come. How many @k are there in all? $@a + @b = ?$', { a: a, b: b, k: THINGS[kind] }),
        visual: function (box) {
          D.objectRows(box, kind, a, { perRow: 5, r: 26 });
          D.el('div', 'big-sign', box, '+');
          D.objectRows(box, kind, b, { perRow: 5, r: 26 });
        },
        input: { kind: 'number', answer: a + b, op: { op: '+', a: a, b: b } },
        hint: t('Mulai dari @a, lalu hitung terus @b kali lagi.', 'Start at @a, then count on @b more.', { a: a, b: b }),
        solution: [t('Kelompok pertama: @a. Kelompok kedua: @b.', 'First group: @a. Second group: @b.', { a: a, b: b }),
          t('Hitung terus dari @a: @s.', 'Count on from @a: @s.', { a: a, s: seq(a + b, a + 1) }),
          t('$@a + @b = @c$', '$@a + @b = @c$', { a: a, b: b, c: a + b })],
        explain: t('Penjumlahan berarti menggabungkan. Tanda + dibaca "tambah", dan hasilnya disebut jumlah.',
          'Addition means putting together. The sign + is read "plus", and the result is called the sum.')
      };
    }
  });

  N.define('MA1022', {
    title: t('Mengurangi dengan Garis Bilangan', 'Subtracting on a Number Line'),
    intro: t('Mulai di titik hijau, lompat ke kiri.', 'Start at the green dot, jump left.'),
    make: function (R) {
      // Easy: within ten; hard: from the teens back past ten.
      var a = R.int(R.at(3, 5, 11), R.at(10, 20, 19)), b = R.int(R.at(1, 1, a - 9), R.at(Math.min(4, a), Math.min(9, a), 9)), c = a - b;
      var stops = [];
      for (var i = 1; i <= b; i++) stops.push(a - i);
      return {
        text: t('$@a - @b = ?$ Letakkan penanda merah pada hasilnya.', '$@a - @b = ?$ Put the red marker on the answer.', { a: a, b: b }),
        input: { kind: 'numberline', min: 0, max: a <= 10 ? 10 : 20, tick: 1, answer: c, marks: [{ at: a, label: t('mulai', 'start') }],
          traps: [{ at: a + b <= (a <= 10 ? 10 : 20) ? a + b : -1, why: t('Kamu melompat ke kanan, itu menambah.', 'You jumped to the right: that is adding.'),
            hint: t('Mengurangi berarti melompat ke kiri, ke bilangan yang lebih kecil.', 'Subtracting means jumping to the left, to smaller numbers.') }] },
        hint: t('Dari @a, lompat satu-satu ke kiri sebanyak @b kali.', 'From @a, jump one step to the left @b times.', { a: a, b: b }),
        solution: [t('Mulai di @a.', 'Start at @a.', { a: a }),
          t('Lompat mundur @b kali: @s.', 'Jump back @b times: @s.', { b: b, s: stops.join(', ') }),
          t('Berhenti di @c, jadi $@a - @b = @c$.', 'Stop at @c, so $@a - @b = @c$.', { a: a, b: b, c: c })],
        explain: t('Mengurangi berarti mengambil. Pada garis bilangan, mengurangi sama dengan melompat ke kiri, ke bilangan yang lebih kecil.',
          'Subtracting means taking away. On a number line, subtracting is jumping to the left, towards smaller numbers.')
      };
    }
  });

  var SHAPES = [t('Segitiga', 'Triangle'), t('Segi empat', 'Rectangle'), t('Lingkaran', 'Circle')];
  var COLORS = ['#e53935', '#1e88e5', '#43a047', '#fb8c00', '#8e24aa'];
  var SHAPE_WORDS = [t('segitiga', 'triangle'), t('segi empat', 'rectangle'), t('lingkaran', 'circle')];
  // A shape told by its sides and corners, as the eye sees it, without its name.
  var SHAPE_LOOKS = [t('Sebuah bangun dengan 3 sisi lurus dan 3 sudut', 'A shape with 3 straight sides and 3 corners'),
    t('Sebuah bangun dengan 4 sisi lurus dan 4 sudut', 'A shape with 4 straight sides and 4 corners'),
    t('Sebuah bangun tanpa sudut dengan tepi melengkung', 'A shape with no corners and a curved edge')];
  function drawShape(s, kind, x, y, size, rot, color) {
    var g = D.svg('g', { transform: 'translate(' + x + ',' + y + ') rotate(' + rot + ')' }, s);
    var a = { fill: color, stroke: '#334', 'stroke-width': 4 };
    if (kind === 0) D.svg('path', Object.assign({ d: 'M0 ' + -size + ' L' + size * 0.95 + ' ' + size * 0.7 + ' L' + -size * 0.95 + ' ' + size * 0.7 + 'Z' }, a), g);
    else if (kind === 1) D.svg('rect', Object.assign({ x: -size, y: -size * 0.65, width: 2 * size, height: 1.3 * size }, a), g);
    else D.svg('circle', Object.assign({ r: size * 0.9 }, a), g);
  }

  N.define('MA1031', {
    title: t('Segitiga, Segi Empat, dan Lingkaran', 'Triangles, Rectangles and Circles'),
    intro: t('Lihat sisi dan sudutnya, lalu jawab.', 'Look at the sides and corners, then answer.'),
    make: function (R) {
      var facts = t('Segitiga punya 3 sisi dan 3 sudut. Segi empat punya 4 sisi dan 4 sudut. Lingkaran tidak punya sudut, sisinya melengkung.',
        'A triangle has 3 sides and 3 corners. A rectangle has 4 sides and 4 corners. A circle has no corners; its edge is curved.');
      // Easy: naming one shape; medium: naming or counting; hard: counting among more shapes.
      if (R.level === 0 || R.level === 1 && R.chance(0.5)) {
        var k = R.int(0, 2), rot = k === 2 ? 0 : R.pick([-30, -15, 0, 15, 30]) * R.at(0.5, 1, 1.5), col = R.pick(COLORS);
        return {
          key: ['name', k, rot, col].join(),
          text: t('Apa nama bangun ini?', 'What is the name of this shape?'),
          visual: function (box) { drawShape(D.describe(D.box(box, 320, 260), SHAPE_LOOKS[k]), k, 160, 135, 100, rot, col); },
          input: { kind: 'choice', options: SHAPES, answer: k },
          hint: t('Hitung sisi dan sudutnya. Apakah ada sudut?', 'Count its sides and corners. Does it have corners?'),
          solution: [k === 2 ? t('Bangun ini tidak punya sudut dan sisinya melengkung.', 'This shape has no corners and its edge is curved.')
            : t('Bangun ini punya @n sisi lurus dan @n sudut.', 'This shape has @n straight sides and @n corners.', { n: k === 0 ? 3 : 4 }),
          t('Jadi bangun ini adalah @s.', 'So this shape is a @s.', { s: SHAPES[k] })],
          explain: facts
        };
      }
      var target = R.int(0, 2), items = [];
      var total = R.int(R.at(5, 5, 8), R.at(7, 9, 11));
      for (var i = 0; i < total; i++) items.push(i < 2 ? (target + i) % 3 : R.int(0, 2));
      items = R.shuffle(items);
      var count = items.filter(function (x) { return x === target; }).length;
      var name = [t('segitiga', 'triangles'), t('segi empat', 'rectangles'), t('lingkaran', 'circles')][target];
      var one = ['triangle', 'rectangle', 'circle'][target];
      return {
        key: ['count', target, items.join('')].join(),
        text: t('Ada berapa @s pada gambar?', 'How many @s are in the picture?', { s: name }),
        visual: function (box) {
          var s = D.box(box, total * 110 + 20, 150);
          D.describe(s, t('Bangun dari kiri ke kanan: @l', 'Shapes from left to right: @l', {
            l: function (l) { return items.map(function (k) { return N.T(SHAPE_WORDS[k], l); }).join(', '); } }));
          items.forEach(function (k, i) { drawShape(s, k, 65 + i * 110, 75, 44, k === 2 ? 0 : (i * 37) % 50 - 25, COLORS[i % COLORS.length]); });
        },
        input: { kind: 'number', answer: count },
        hint: t('Cari bangun yang bentuknya sama, lalu hitung satu per satu.', 'Look for the shapes that look the same, then count them one by one.'),
        solution: [t('Perhatikan setiap bangun dari kiri ke kanan.', 'Look at each shape from left to right.'),
          count === 1 ? t('Ada 1 @s.', 'There is 1 @s.', { s: one }) : t('Ada @c @s.', 'There are @c @s.', { c: count, s: name })],
        explain: facts
      };
    }
  });

  // Everyday objects and the solid each one has the shape of.
  var SOLIDS = [t('Kubus', 'Cube'), t('Balok', 'Cuboid'), t('Tabung', 'Cylinder'), t('Bola', 'Sphere'), t('Kerucut', 'Cone')];
  var OBJECTS = [
    { name: t('dadu', 'a dice'), solid: 0, color: '#fff' }, { name: t('kotak kardus', 'a cardboard box'), solid: 1, color: '#c8a165' },
    { name: t('kotak pensil', 'a pencil box'), solid: 1, color: '#42a5f5' }, { name: t('kaleng susu', 'a milk can'), solid: 2, color: '#b0bec5' },
    { name: t('gendang', 'a drum'), solid: 2, color: '#e57373' }, { name: t('bola sepak', 'a football'), solid: 3, color: '#fff' },
    { name: t('jeruk', 'an orange'), solid: 3, color: '#fb8c00' }, { name: t('topi ulang tahun', 'a party hat'), solid: 4, color: '#ab47bc' },
    { name: t('kerucut lalu lintas', 'a traffic cone'), solid: 4, color: '#ff7043' }];
  function drawSolid(s, k, color) {
    var a = { fill: color, stroke: '#334', 'stroke-width': 4, 'stroke-linejoin': 'round' };
    if (k === 0 || k === 1) {
      var w = k === 0 ? 120 : 190, h = 120, d = 50, x = 130 - w / 2 - d / 4, y = 80;
      D.svg('path', Object.assign({ d: 'M' + x + ' ' + y + ' l' + d + ' ' + -d + ' h' + w + ' l' + -d + ' ' + d + 'Z' }, a, { fill: shade(color, 0.9) }), s);
      D.svg('path', Object.assign({ d: 'M' + (x + w) + ' ' + y + ' l' + d + ' ' + -d + ' v' + h + ' l' + -d + ' ' + d + 'Z' }, a, { fill: shade(color, 0.75) }), s);
      D.svg('rect', Object.assign({ x: x, y: y, width: w, height: h }, a), s);
      if (k === 0 && color === '#fff') [[0.3, 0.3], [0.5, 0.5], [0.7, 0.7]].forEach(function (p) {
        D.svg('circle', { cx: x + w * p[0], cy: y + h * p[1], r: 9, fill: '#334' }, s);
      });
    } else if (k === 2) {
      D.svg('path', Object.assign({ d: 'M70 60 V190 A60 22 0 0 0 190 190 V60' }, a), s);
      D.svg('ellipse', Object.assign({ cx: 130, cy: 60, rx: 60, ry: 22 }, a, { fill: shade(color, 0.85) }), s);
    } else if (k === 3) {
      D.svg('circle', Object.assign({ cx: 130, cy: 125, r: 90 }, a), s);
      D.svg('ellipse', { cx: 130, cy: 125, rx: 90, ry: 26, fill: 'none', stroke: '#334', 'stroke-width': 2, 'stroke-dasharray': '8 6' }, s);
      D.svg('circle', { cx: 100, cy: 90, r: 18, fill: '#fff', opacity: 0.5 }, s);
    } else {
      D.svg('path', Object.assign({ d: 'M130 20 L195 190 A65 22 0 0 1 65 190 Z' }, a), s);
      D.svg('path', { d: 'M65 190 A65 22 0 0 1 195 190', fill: 'none', stroke: '#334', 'stroke-width': 2, 'stroke-dasharray': '8 6' }, s);
    }
  }
  function shade(hex, f) {
    var n = parseInt(hex.slice(1), 16);
    var r = Math.round((n >> 16) * f), g = Math.round(((n >> 8) & 255) * f), b = Math.round((n & 255) * f);
    return 'rgb(' + r + ',' + g + ',' + b + ')';
  }

  // Names that do not hold the solid's own name ("bola sepak" would give "Bola" away).
  var MORE_OBJECTS = [
    { name: t('kotak susu', 'a milk carton'), solid: 1, color: '#e3f2fd' }, { name: t('batu bata', 'a brick'), solid: 1, color: '#c0603a' },
    { name: t('lemari', 'a cupboard'), solid: 1, color: '#a1887f' }, { name: t('kubus rubik', 'a puzzle cube'), solid: 0, color: '#fdd835' },
    { name: t('kotak hadiah persegi', 'a square gift box'), solid: 0, color: '#ef5350' }, { name: t('es batu', 'an ice cube'), solid: 0, color: '#b3e5fc' },
    { name: t('pipa', 'a pipe'), solid: 2, color: '#78909c' }, { name: t('lilin', 'a candle'), solid: 2, color: '#fff59d' },
    { name: t('kelereng', 'a marble'), solid: 3, color: '#4fc3f7' }, { name: t('semangka', 'a watermelon'), solid: 3, color: '#66bb6a' },
    { name: t('nasi tumpeng', 'a rice tumpeng'), solid: 4, color: '#ffd54f' }, { name: t('caping petani', 'a farmer\u2019s hat'), solid: 4, color: '#d7b377' }];
  var ALL_OBJECTS = OBJECTS.filter(function (o) { return !/bola|kerucut|cone/i.test(N.T(o.name, 'id') + N.T(o.name, 'en')); }).concat(MORE_OBJECTS);
  var SOLID_FACTS = [t('Kubus: semua sisinya persegi yang sama besar.', 'Cube: all its faces are equal squares.'),
    t('Balok: sisinya persegi panjang, seperti kotak.', 'Cuboid: its faces are rectangles, like a box.'),
    t('Tabung: dua sisi lingkaran di atas dan bawah, bisa menggelinding.', 'Cylinder: two circle faces at the top and bottom; it can roll.'),
    t('Bola: bulat di semua arah, tidak punya sudut.', 'Sphere: round in every direction, with no corners.'),
    t('Kerucut: alasnya lingkaran dan ujungnya runcing.', 'Cone: a circle at the bottom and a pointed top.')];

  N.define('MA1032', {
    title: t('Menemukan Bangun Ruang di Sekitar Kita', 'Finding Solids Around Us'),
    intro: t('Pilih bangun ruang yang mirip bendanya.', 'Choose the solid the object looks like.'),
    make: function (R) {
      // Easy: cubes, cuboids and spheres; medium: all five solids; hard: also which object has a given shape.
      var solids = R.at([0, 1, 3], [0, 1, 2, 3, 4], [0, 1, 2, 3, 4]);
      var pool = ALL_OBJECTS.filter(function (o) { return solids.indexOf(o.solid) >= 0; });
      var explain = t('Bangun ruang punya panjang, lebar, dan tinggi. Kubus, balok, tabung, bola, dan kerucut adalah bangun ruang yang sering kita temui.',
        'Solids have length, width and height. Cubes, cuboids, cylinders, spheres and cones are solids we see every day.');
      if (R.chance(R.at(0.4, 0.4, 0.6))) {
        var want = R.pick(solids), right = R.pick(pool.filter(function (o) { return o.solid === want; }));
        var others = R.shuffle(pool.filter(function (o) { return o.solid !== want; })).slice(0, R.at(2, 2, 3));
        var o = R.options(right, others, R.at(3, 3, 4));
        return {
          text: t('Benda mana yang berbentuk @s?', 'Which object has the shape of a @s?', { s: SOLIDS[want] }),
          input: { kind: 'choice', options: o.options.map(function (x) { return x.name; }), answer: o.answer },
          hint: t('Bayangkan setiap benda. Apakah bisa menggelinding? Apakah ujungnya runcing?', 'Picture each object. Can it roll? Does it have a pointed top?'),
          solution: [SOLID_FACTS[want], t('Jadi @o berbentuk @s.', 'So @o has the shape of a @s.', { o: right.name, s: SOLIDS[want] })],
          explain: explain
        };
      }
      var obj = R.pick(pool);
      var options = solids.map(function (k) { return SOLIDS[k]; });
      return {
        text: t('Benda ini adalah @o. Bangun ruang apakah bentuknya?', 'This object is @o. Which solid does it look like?', { o: obj.name }),
        visual: function (box) { drawSolid(D.describe(D.box(box, 260, 230), t('Gambar @o', 'A picture of @o', { o: obj.name })), obj.solid, obj.color); },
        input: { kind: 'choice', options: options, answer: solids.indexOf(obj.solid),
          mistake: function (i) {
            var k = solids[i];
            if ((k === 0 || k === 1) && (obj.solid === 0 || obj.solid === 1)) {
              return mistake(t('Kubus dan balok mirip, tetapi tidak sama.', 'Cubes and cuboids look alike, but they are not the same.'),
                t('Apakah semua sisinya persegi yang sama besar (kubus), atau ada yang persegi panjang (balok)?', 'Are all its faces equal squares (cube), or are some rectangles (cuboid)?'));
            }
            if ((k === 2 || k === 3 || k === 4) && (obj.solid === 2 || obj.solid === 3 || obj.solid === 4)) {
              return mistake(t('Bentuk ini juga bisa menggelinding, tetapi bentuknya lain.', 'This one can roll too, but its shape is another.'),
                t('Bola tidak punya sisi datar; tabung punya dua lingkaran datar; kerucut satu lingkaran dan ujung runcing.', 'A sphere has no flat face; a cylinder has two flat circles; a cone one circle and a point.'));
            }
            return null;
          } },
        hint: t('Apakah bendanya bisa menggelinding? Apakah ada sisi datar berbentuk persegi atau lingkaran?',
          'Can the object roll? Does it have flat faces shaped like squares or circles?'),
        solution: [SOLID_FACTS[obj.solid], t('Jadi @o berbentuk @s.', 'So @o has the shape of a @s.', { o: obj.name, s: SOLIDS[obj.solid] })],
        explain: explain
      };
    }
  });

  var LONG_THINGS = [{ name: t('pensil', 'pencil'), color: '#fbc02d' }, { name: t('pita', 'ribbon'), color: '#ec407a' },
    { name: t('sendok', 'spoon'), color: '#90a4ae' }, { name: t('kuas', 'brush'), color: '#8d6e63' },
    { name: t('sedotan', 'straw'), color: '#4dd0e1' }, { name: t('sisir', 'comb'), color: '#7e57c2' },
    { name: t('krayon', 'crayon'), color: '#e53935' }, { name: t('tongkat', 'stick'), color: '#a1887f' }];
  N.define('MA1041', {
    title: t('Mengukur dengan Jengkal dan Klip', 'Measuring with Hand Spans and Clips'),
    intro: t('Hitung klip sepanjang benda itu.', 'Count the clips along the object.'),
    make: function (R) {
      var n = R.int(R.at(2, 2, 6), R.at(5, 9, 12)), thing = R.pick(LONG_THINGS), U = 90;
      return {
        text: t('Berapa klip panjang @t ini?', 'How many clips long is this @t?', { t: thing.name }),
        visual: function (box) {
          var s = D.box(box, n * U + 80, 200);
          D.describe(s, t('Sebuah @t. Di bawahnya ada @n klip kertas yang dijajarkan rapat dari ujung kiri sampai ujung kanannya.',
            'A @t. Below it, @n paper clips lie end to end from its left end to its right end.', { t: thing.name, n: n }));
          D.svg('rect', { x: 20, y: 30, width: n * U, height: 44, rx: 22, fill: thing.color, stroke: '#334', 'stroke-width': 3 }, s);
          D.svg('path', { d: 'M' + (20 + n * U) + ' 30 l40 22 l-40 22Z', fill: '#555' }, s);
          for (var i = 0; i < n; i++) {
            D.svg('rect', { x: 24 + i * U, y: 110, width: U - 8, height: 34, rx: 17, fill: 'none', stroke: '#546e7a', 'stroke-width': 6 }, s);
            D.svg('rect', { x: 36 + i * U, y: 119, width: U - 36, height: 16, rx: 8, fill: 'none', stroke: '#546e7a', 'stroke-width': 4 }, s);
          }
          D.svg('line', { x1: 20, y1: 20, x2: 20, y2: 160, stroke: '#e5533d', 'stroke-width': 3, 'stroke-dasharray': '6 6' }, s);
        },
        input: { kind: 'number', answer: n, unit: t('klip', 'clips') },
        hint: t('Hitung klip yang berjajar dari ujung kiri sampai ujung kanan @t.', 'Count the clips in a row from the left end to the right end of the @t.', { t: thing.name }),
        solution: [t('Klip dijajarkan tanpa celah mulai dari ujung @t.', 'The clips are laid end to end, starting at the end of the @t.', { t: thing.name }),
          t('Ada @n klip, jadi panjang @t kira-kira @n klip.', 'There are @n clips, so the @t is about @n clips long.', { n: n, t: thing.name })],
        explain: t('Saat mengukur dengan jengkal atau klip, satuannya harus dijajarkan rapat tanpa celah dan tanpa tumpang tindih. Jengkal setiap orang berbeda, karena itu hasilnya bisa berbeda.',
          'When measuring with hand spans or clips, lay the units end to end with no gaps and no overlaps. Hand spans differ from person to person, so results can differ.')
      };
    }
  });

  var P_SHAPES = ['circle', 'square', 'triangle', 'star'];
  var P_NAMES = { circle: t('lingkaran', 'circle'), square: t('persegi', 'square'), triangle: t('segitiga', 'triangle'), star: t('bintang', 'star') };
  var P_COLORS = [['#e53935', t('merah', 'red')], ['#1e88e5', t('biru', 'blue')], ['#43a047', t('hijau', 'green')], ['#fbc02d', t('kuning', 'yellow')]];
  function drawUnit(s, u, x, y, r) {
    var a = { fill: u.color[0], stroke: '#334', 'stroke-width': 3 };
    if (u.shape === 'circle') D.svg('circle', Object.assign({ cx: x, cy: y, r: r }, a), s);
    else if (u.shape === 'square') D.svg('rect', Object.assign({ x: x - r, y: y - r, width: 2 * r, height: 2 * r }, a), s);
    else if (u.shape === 'triangle') D.svg('path', Object.assign({ d: 'M' + x + ' ' + (y - r) + ' L' + (x + r) + ' ' + (y + r * 0.8) + ' L' + (x - r) + ' ' + (y + r * 0.8) + 'Z' }, a), s);
    else D.svg('path', Object.assign({ d: 'M0 -38 L11 -12 L38 -12 L16 6 L24 34 L0 18 L-24 34 L-16 6 L-38 -12 L-11 -12Z', transform: 'translate(' + x + ',' + y + ') scale(' + r / 38 + ')' }, a), s);
  }
  function unitName(u) { return t('@s @c', '@c @s', { s: P_NAMES[u.shape], c: u.color[1] }); }

  N.define('MA1051', {
    title: t('Melanjutkan Pola Warna dan Bentuk', 'Continuing Colour and Shape Patterns'),
    intro: t('Cari bagian yang berulang, lalu pilih.', 'Find the part that repeats, then choose.'),
    make: function (R) {
      var shapes = R.shuffle(P_SHAPES), colors = R.shuffle(P_COLORS);
      var units = [0, 1, 2].map(function (i) { return { shape: R.chance(0.5) ? shapes[i] : shapes[0], color: colors[i] }; });
      var core = R.pick(R.at([[0, 1], [0, 0, 1]], [[0, 1], [0, 0, 1], [0, 1, 1], [0, 1, 2]], [[0, 1, 2], [0, 0, 1, 1], [0, 1, 1, 2], [0, 1, 2, 2]]));
      var len = core.length * 2 + R.int(0, core.length - 1);
      var seqU = [];
      for (var i = 0; i < len; i++) seqU.push(core[i % core.length]);
      var next = core[len % core.length];
      var used = core.filter(function (v, i, a) { return a.indexOf(v) === i; });
      if (used.length < 3) used.push(2);
      var o = R.options(next, used.filter(function (v) { return v !== next; }), 3);
      return {
        key: JSON.stringify([core, len, units.map(function (u) { return u.shape + u.color[0]; })]),
        text: t('Gambar apa yang datang berikutnya?', 'Which picture comes next?'),
        visual: function (box) {
          var s = D.box(box, (len + 1) * 90 + 20, 110, '', 1.4);
          D.describe(s, t('Pola: @l, lalu kotak kosong bertanda tanya', 'Pattern: @l, then an empty box with a question mark', {
            l: function (l) { return seqU.map(function (u) { return N.T(unitName(units[u]), l); }).join(', '); } }));
          seqU.forEach(function (u, i) { drawUnit(s, units[u], 55 + i * 90, 55, 34); });
          D.svg('rect', { x: 55 + len * 90 - 38, y: 17, width: 76, height: 76, rx: 10, fill: '#fff', stroke: '#e5533d', 'stroke-width': 4, 'stroke-dasharray': '10 6' }, s);
          D.text(s, 55 + len * 90, 57, '?', { 'font-size': 48, fill: '#e5533d', 'font-weight': 'bold' });
        },
        input: {
          kind: 'choice', answer: o.answer, options: o.options.map(function (u) {
            return { w: 120, h: 110, draw: function (s) { drawUnit(s, units[u], 60, 55, 38); }, label: unitName(units[u]) };
          })
        },
        hint: t('Baca polanya dari awal dengan suara keras. Bagian mana yang terus berulang?', 'Read the pattern aloud from the start. Which part keeps repeating?'),
        solution: [t('Bagian yang berulang: @u.', 'The repeating part: @u.', { u: core.map(function (u) { return unitName(units[u]); }).reduce(function (a, b) { return { id: T2(a, 'id') + ', ' + T2(b, 'id'), en: T2(a, 'en') + ', ' + T2(b, 'en') }; }) }),
          t('Setelah @n gambar, pola sampai pada bagian ke-@k dari pengulangan.', 'After @n pictures, the pattern reaches part @k of the repeat.', { n: len, k: len % core.length + 1 }),
          t('Jadi berikutnya adalah @u.', 'So the next one is the @u.', { u: unitName(units[next]) })],
        explain: t('Pola berulang adalah susunan yang bagian-bagiannya diulang terus dengan urutan yang sama. Jika kita tahu bagian yang berulang, kita bisa menebak gambar berikutnya.',
          'A repeating pattern is an arrangement whose part keeps repeating in the same order. If we know the repeating part, we can tell what comes next.')
      };
    }
  });
  function T2(x, l) { return N.T(x, l); }

  var FRUITS = [['apple', t('Apel', 'Apple')], ['orange', t('Jeruk', 'Orange')], ['banana', t('Pisang', 'Banana')],
    ['grape', t('Anggur', 'Grapes')], ['mango', t('Mangga', 'Mango')]];
  N.define('MA1061', {
    title: t('Buah Kesukaan Teman Sekelas', 'Our Classmates\u2019 Favourite Fruit'),
    intro: t('Satu gambar berarti satu anak.', 'One picture means one child.'),
    make: function (R) {
      var fruits = R.shuffle(FRUITS).slice(0, 4);
      var vals;
      do { vals = fruits.map(function () { return R.int(1, R.at(6, 8, 10)); }); } while (vals.filter(function (v) { return v === Math.max.apply(null, vals); }).length > 1);
      var rows = fruits.map(function (f, i) { return { label: f[1], icon: f[0], value: vals[i] }; });
      var visual = function (box) { D.pictogram(box, rows, { unit: 1 }); };
      // Easy: reading one row; medium: also the favourite and a difference; hard: differences.
      var kind = R.at(0, R.int(0, 2), R.pick([1, 2, 2])), i = R.int(0, 3), j = (i + R.int(1, 3)) % 4;
      if (kind === 0) {
        return {
          key: 'row' + i + fruits.map(function (f) { return f[0]; }).join() + vals.join(),
          text: t('Berapa anak yang suka @f?', 'How many children like @f best?', { f: fruits[i][1] }), visual: visual,
          input: { kind: 'number', answer: vals[i] },
          hint: t('Hitung gambar pada baris @f.', 'Count the pictures in the @f row.', { f: fruits[i][1] }),
          solution: [t('Baris @f berisi @v.', 'The @f row has @v.', { f: fruits[i][1], v: N.count(vals[i], t('gambar'), 'picture') }),
            t('Satu gambar = satu anak, jadi @v anak suka @f.', 'One picture = one child, so @v children like @f best.', { f: fruits[i][1], v: vals[i] })],
          explain: t('Piktogram menyajikan data dengan gambar. Kita membacanya dengan menghitung gambar pada setiap baris.', 'A pictogram shows data with pictures. We read it by counting the pictures in each row.')
        };
      }
      if (kind === 1) {
        var top = vals.indexOf(Math.max.apply(null, vals));
        return {
          key: 'top' + fruits.map(function (f) { return f[0]; }).join() + vals.join(),
          text: t('Buah apa yang paling banyak disukai?', 'Which fruit is liked by the most children?'), visual: visual,
          input: { kind: 'choice', options: fruits.map(function (f) { return f[1]; }), answer: top },
          hint: t('Cari baris yang gambarnya paling panjang.', 'Find the row with the longest line of pictures.'),
          solution: [t('Banyak anak: @l.', 'Number of children: @l.', { l: fruits.map(function (f, k) { return { id: N.T(f[1], 'id') + ' ' + vals[k], en: N.T(f[1], 'en') + ' ' + vals[k] }; }).reduce(function (a, b) { return { id: a.id + ', ' + b.id, en: a.en + ', ' + b.en }; }) }),
            t('Bilangan terbesar adalah @v, yaitu @f.', 'The biggest number is @v, for @f.', { v: vals[top], f: fruits[top][1] })],
          explain: t('Baris dengan gambar terbanyak menunjukkan pilihan yang paling banyak disukai.', 'The row with the most pictures shows the favourite choice.')
        };
      }
      var hi = vals[i] >= vals[j] ? i : j, lo = hi === i ? j : i;
      return {
        text: t('Berapa lebih banyak anak yang suka @a daripada @b?', 'How many more children like @a than @b?', { a: fruits[hi][1], b: fruits[lo][1] }), visual: visual,
        input: { kind: 'number', answer: vals[hi] - vals[lo], op: { op: '-', a: vals[hi], b: vals[lo] } },
        hint: t('Hitung kedua baris, lalu kurangkan.', 'Count both rows, then subtract.'),
        solution: [t('@a: @x anak. @b: @y anak.', '@a: @x children. @b: @y children.', { a: fruits[hi][1], b: fruits[lo][1], x: vals[hi], y: vals[lo] }),
          t('$@x - @y = @d$', '$@x - @y = @d$', { x: vals[hi], y: vals[lo], d: vals[hi] - vals[lo] })],
        explain: t('Untuk mencari selisih, kurangkan bilangan yang kecil dari bilangan yang besar.', 'To find the difference, take the smaller number away from the bigger one.')
      };
    }
  });
  var TALLY_THINGS = [['apple', t('Apel', 'Apple'), t('apel', 'apples')], ['orange', t('Jeruk', 'Orange'), t('jeruk', 'oranges')],
    ['banana', t('Pisang', 'Banana'), t('pisang', 'bananas')], ['ball', t('Bola', 'Ball'), t('bola', 'balls')],
    ['star', t('Bintang', 'Star'), t('bintang', 'stars')], ['fish', t('Ikan', 'Fish'), t('ikan', 'fish')], ['flower', t('Bunga', 'Flower'), t('bunga', 'flowers')]];
  // Where objects of several kinds lie scattered over a board, chosen once with the question.
  function scatterLayout(R, kinds, counts) {
    var list = [];
    kinds.forEach(function (k, i) { for (var j = 0; j < counts[i]; j++) list.push(k); });
    var cols = Math.max(6, Math.ceil(Math.sqrt(list.length * 2.2))), rows = Math.ceil(list.length / cols) + 1;
    var spots = [];
    for (var c = 0; c < cols * rows; c++) spots.push(c);
    spots = R.shuffle(spots).slice(0, list.length);
    return { cols: cols, rows: rows, items: R.shuffle(list).map(function (k, i) { return [k, spots[i] % cols, Math.floor(spots[i] / cols), R.int(-8, 8), R.int(-8, 8)]; }) };
  }
  // The scattered objects; a tap ticks an object off, to help counting.
  function scattered(box, lay) {
    var G = 72, s = D.box(box, lay.cols * G + 20, lay.rows * G + 20, 'objects');
    D.describe(s, D.things(function (i) { return lay.items[i][0]; }, lay.items.length));
    lay.items.forEach(function (it) {
      var x = 10 + it[1] * G + G / 2 + it[3], y = 10 + it[2] * G + G / 2 + it[4];
      D.icon(s, it[0], x, y, 28);
      var hit = D.svg('circle', { cx: x, cy: y, r: 34, fill: 'transparent', class: 'tap' }, s);
      hit.addEventListener('pointerdown', function (ev) {
        ev.preventDefault();
        if (hit.getAttribute('data-done')) return;
        hit.setAttribute('data-done', '1');
        D.svg('path', { d: 'M' + (x - 14) + ' ' + y + ' l10 12 l20 -26', stroke: '#1e8a4c', 'stroke-width': 8, fill: 'none', 'stroke-linecap': 'round', 'pointer-events': 'none' }, s);
      });
    });
  }
  function tallyChart(box, rows) {
    var s = D.box(box, 560, rows.length * 80 + 20, 'tally');
    D.describe(s, t('Tabel turus: @l', 'Tally chart: @l', { l: function (l) {
      return rows.map(function (r) { return N.T(r[1], l) + ' ' + N.T(N.count(r[2], 'turus', 'tally mark'), l); }).join(', ');
    } }));
    rows.forEach(function (r, k) {
      var y = 50 + k * 80;
      D.svg('rect', { x: 4, y: y - 38, width: 552, height: 76, fill: k % 2 ? '#f4f7fb' : '#fff', stroke: '#ccd' }, s);
      D.icon(s, r[0], 40, y, 26);
      D.text(s, 76, y, r[1], { 'font-size': 28, 'text-anchor': 'start' });
      D.tallyMarks(s, 230, y, r[2], 52);
    });
  }

  N.define('MA1063', {
    title: t('Mencatat dengan Turus dan Piktogram', 'Recording with Tally Marks and Pictograms'),
    intro: t('Satu benda, satu turus.', 'One object, one tally mark.'),
    make: function (R) {
      // Easy: two kinds, up to five each; medium: three kinds, up to nine; hard: four kinds, up to twelve,
      // and pictograms where one picture stands for two.
      var things = R.shuffle(TALLY_THINGS).slice(0, R.at(2, 3, 4));
      var counts = things.map(function () { return R.int(R.at(1, 2, 3), R.at(5, 9, 12)); });
      var labels = things.map(function (x) { return x[1]; }), icons = things.map(function (x) { return x[0]; });
      var explain = t('Turus membantu mencatat sambil menghitung: satu garis untuk setiap benda, dan garis kelima dicoret miring sehingga mudah dihitung lima-lima. Piktogram menyajikan data yang sama dengan gambar.',
        'Tally marks help to record while counting: one mark for each object, and the fifth mark goes across the other four, so that they are easy to count in fives. A pictogram shows the same data with pictures.');
      var rowStep = function (i, what) {
        var n = counts[i], fives = Math.floor(n / 5), ones = n % 5;
        if (what === 'pictures2') {
          return t('@l: @f gambar utuh@h untuk @n anak, jadi @n.', '@l: @p@h for @c, so @n.',
            { l: labels[i], n: n, c: N.count(n, 'anak', 'child', 'children'), f: Math.floor(n / 2), p: N.count(Math.floor(n / 2), 'gambar', 'whole picture'), h: n % 2 ? t(' dan setengah gambar', ' and half a picture') : '' });
        }
        if (what === 'pictures') return t('@l: @n turus, jadi @n gambar.', '@l: @m, so @p.', { l: labels[i], n: n, m: N.count(n, 'turus', 'tally mark'), p: N.count(n, 'gambar', 'picture') });
        if (!fives) return t('@l: @n turus.', '@l: @p.', { l: labels[i], n: n, p: N.count(n, 'turus', 'tally mark') });
        if (!ones) return t('@l: @f ikat lima, semuanya @n.', '@l: @b, @n in all.', { l: labels[i], f: fives, n: n, b: N.count(fives, '', 'bundle of five', 'bundles of five') });
        return t('@l: @f ikat lima dan @o turus, semuanya @n.', '@l: @b and @m, @n in all.',
          { l: labels[i], f: fives, o: ones, n: n, b: N.count(fives, '', 'bundle of five', 'bundles of five'), m: N.count(ones, '', 'single mark') });
      };
      var kind = R.at(R.pick([0, 0, 1]), R.pick([0, 1, 2]), R.pick([0, 1, 2, 3]));
      if (kind >= 2) {
        // Making a pictogram from a tally chart: one picture for each, or (hard) for every two.
        var unit = kind === 3 ? 2 : 1;
        return {
          text: unit > 1 ? t('Tabel turus ini mencatat benda kesukaan anak-anak. Buatlah piktogramnya: 1 gambar untuk 2 anak.',
            'This tally chart records the children\u2019s favourite things. Make the pictogram: 1 picture for every 2 children.')
            : t('Tabel turus ini mencatat benda kesukaan anak-anak. Buatlah piktogramnya: 1 gambar untuk 1 anak.',
              'This tally chart records the children\u2019s favourite things. Make the pictogram: 1 picture for each child.'),
          how: unit > 1 ? t('Satu gambar untuk dua anak.', 'One picture for every two children.') : t('Buat satu gambar untuk setiap anak.', 'Draw one picture for each child.'),
          visual: function (box) { tallyChart(box, things.map(function (x, i) { return [x[0], x[1], counts[i]]; })); },
          input: { kind: 'tally', labels: labels, icons: icons, answer: counts, max: R.at(6, 10, 12), marks: false, picture: { unit: unit } },
          hint: unit > 1 ? t('Hitung turus setiap baris. Setiap 2 anak = 1 gambar; 1 anak sisa = setengah gambar.', 'Count the marks in each row. Every 2 children = 1 picture; 1 child left over = half a picture.')
            : t('Hitung turus setiap baris, lalu buat gambar sebanyak itu.', 'Count the marks in each row, then draw that many pictures.'),
          solution: things.map(function (x, i) { return rowStep(i, unit > 1 ? 'pictures2' : 'pictures'); }),
          explain: explain
        };
      }
      var both = kind === 1, lay = scatterLayout(R, icons, counts);
      // Room up to the next whole bundle of five above the largest count.
      var room = Math.ceil((Math.max.apply(null, counts) + 1) / 5) * 5;
      return {
        text: both ? t('Hitung setiap jenis benda. Buat turusnya; piktogramnya ikut tergambar.', 'Count each kind of object. Make its tally; the pictogram is drawn with it.')
          : t('Hitung setiap jenis benda, lalu buat turusnya di tabel.', 'Count each kind of object, then make its tally in the table.'),
        how: t('Buat satu turus untuk setiap benda.', 'Make one tally mark for each object.'),
        visual: function (box) { scattered(box, lay); },
        input: { kind: 'tally', labels: labels, icons: icons, answer: counts, max: room, picture: both ? { unit: 1 } : null },
        hint: t('Beri tanda pada benda yang sudah dihitung. Garis kelima dicoret miring.', 'Tick off each object once it is counted. The fifth mark goes across.'),
        solution: things.map(function (x, i) { return rowStep(i, 'marks'); }),
        explain: explain
      };
    }
  });
})();
