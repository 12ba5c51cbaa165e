// Kelas 4 activities: equivalent and simplest fractions, decimals, unknown numbers, area, angles and
// bar charts.
(function () {
  'use strict';
  var N = Numbara, t = N.t, D = N.draw, mistake = N.mistake;

  function strip(box, parts, shaded, color) {
    var s = D.box(box, 920, 100);
    D.describe(s, t('Pita dibagi @n bagian sama besar; @k bagian diwarnai', 'A strip cut into @n equal parts; @p coloured', { n: parts, k: shaded, p: N.count(shaded, '', 'part') }));
    var w = 900 / parts;
    for (var i = 0; i < parts; i++) D.svg('rect', { x: 10 + i * w, y: 10, width: w, height: 80, fill: i < shaded ? color || '#1e88e5' : '#fff', stroke: '#334', 'stroke-width': 3 }, s);
    return s;
  }

  N.define('MB4011', {
    title: t('Menemukan Pecahan Senilai', 'Finding Equivalent Fractions'),
    intro: t('Pecahan senilai menunjukkan bagian yang sama besar dengan cara berbeda.', 'Equivalent fractions show the same amount in different ways.'),
    make: function (R) {
      var b = R.pick(R.at([2, 3, 4], [2, 3, 4, 5], [3, 4, 5, 6])), a = R.int(1, b - 1), m = R.int(2, Math.floor(R.at(12, 12, 24) / b)), n = b * m;
      var explain = t('Pecahan senilai didapat dengan mengalikan pembilang dan penyebut dengan bilangan yang sama. Bagian yang diarsir tetap sama besar.',
        'We get an equivalent fraction by multiplying the numerator and the denominator by the same number. The shaded amount stays the same.');
      if (R.chance(0.5)) {
        // The same pair of strips, the equivalent fraction written instead of shaded.
        return {
          text: t('Lengkapi pecahan senilai: $\\frac{@a}{@b} = \\frac{?}{@n}$', 'Complete the equivalent fraction: $\\frac{@a}{@b} = \\frac{?}{@n}$', { a: a, b: b, n: n }),
          visual: function (box) { strip(box, b, a, '#1e88e5'); strip(box, n, a * m, '#90caf9'); },
          input: { kind: 'fraction', answer: [a * m, n], mixed: false, traps: [{ at: (a + m * b - b) + '/' + n,
            why: t('Kamu menambahkan, padahal pembilang dan penyebut dikalikan dengan bilangan yang sama.', 'You added, but the numerator and the denominator are multiplied by the same number.'),
            hint: t('$@b \\times @m = @n$, jadi kalikan juga $@a \\times @m$.', '$@b \\times @m = @n$, so multiply $@a \\times @m$ too.', { a: a, b: b, m: m, n: n }) }] },
          hint: t('Penyebut @b menjadi @n: dikali @m.', 'The denominator @b becomes @n: multiplied by @m.', { b: b, n: n, m: m }),
          solution: [t('$@b \\times @m = @n$', '$@b \\times @m = @n$', { b: b, m: m, n: n }),
            t('$\\frac{@a}{@b} = \\frac{@a \\times @m}{@b \\times @m} = \\frac{@p}{@n}$', '$\\frac{@a}{@b} = \\frac{@a \\times @m}{@b \\times @m} = \\frac{@p}{@n}$', { a: a, b: b, m: m, p: a * m, n: n })],
          explain: explain
        };
      }
      return {
        text: t('Pita atas menunjukkan $\\frac{@a}{@b}$. Arsirlah pita bawah (@n bagian) agar senilai.', 'The top strip shows $\\frac{@a}{@b}$. Shade the bottom strip (@n parts) so that it shows the same amount.', { a: a, b: b, n: n }),
        visual: function (box) { strip(box, b, a, '#1e88e5'); },
        // The strip to shade has the size of the one shown, so that the two line up part for part.
        input: { kind: 'shade', parts: n, answer: a * m, shape: 'bar', length: 900, height: 80, traps: a * m !== a ? [{ at: a,
          why: t('Kamu mengarsir @a bagian, sama seperti pita atas. Bagian pita bawah lebih kecil.', 'You shaded @p, as many as on the top strip. The parts of the bottom strip are smaller.', { a: a, p: N.count(a, '', 'part') }),
          hint: t('Setiap bagian pita atas sama dengan @m bagian pita bawah.', 'Each part of the top strip equals @m parts of the bottom strip.', { m: m }) }] : [] },
        layout: 'stack',
        hint: t('Setiap bagian pita atas sama dengan @m bagian pita bawah.', 'Each part of the top strip equals @m parts of the bottom strip.', { m: m }),
        solution: [t('Pita bawah punya @m kali lebih banyak bagian.', 'The bottom strip has @m times as many parts.', { m: m }),
          t('$\\frac{@a}{@b} = \\frac{@a \\times @m}{@b \\times @m} = \\frac{@p}{@n}$', '$\\frac{@a}{@b} = \\frac{@a \\times @m}{@b \\times @m} = \\frac{@p}{@n}$', { a: a, b: b, m: m, p: a * m, n: n }),
          t('Arsir @p bagian.', 'Shade @k.', { p: a * m, k: N.count(a * m, '', 'part') })],
        explain: t('Pecahan senilai didapat dengan mengalikan pembilang dan penyebut dengan bilangan yang sama. Bagian yang diarsir tetap sama besar.',
          'We get an equivalent fraction by multiplying the numerator and the denominator by the same number. The shaded amount stays the same.')
      };
    }
  });

  N.define('MB4012', {
    title: t('Pecahan Paling Sederhana', 'Simplest Form'),
    intro: t('Bagi pembilang dan penyebut dengan FPB keduanya.', 'Divide the numerator and the denominator by their greatest common factor.'),
    make: function (R) {
      var q, p;
      do { q = R.int(2, R.at(5, 9, 12)); p = R.int(1, q - 1); } while (N.gcd(p, q) !== 1);
      var g = R.int(R.at(2, 2, 4), R.at(5, 6, 10)), a = p * g, b = q * g;
      return {
        text: t('Tuliskan $\\frac{@a}{@b}$ dalam bentuk paling sederhana.', 'Write $\\frac{@a}{@b}$ in its simplest form.', { a: a, b: b }),
        input: { kind: 'fraction', answer: [p, q], simplest: true, mixed: false },
        hint: t('Cari bilangan terbesar yang dapat membagi @a dan @b.', 'Find the biggest number that divides both @a and @b.', { a: a, b: b }),
        solution: [t('FPB dari @a dan @b adalah @g.', 'The greatest common factor of @a and @b is @g.', { a: a, b: b, g: g }),
          t('$\\frac{@a}{@b} = \\frac{@a : @g}{@b : @g} = \\frac{@p}{@q}$', '$\\frac{@a}{@b} = \\frac{@a \\div @g}{@b \\div @g} = \\frac{@p}{@q}$', { a: a, b: b, g: g, p: p, q: q })],
        explain: t('Pecahan paling sederhana adalah pecahan yang pembilang dan penyebutnya tidak dapat dibagi lagi dengan bilangan yang sama (selain 1).',
          'A fraction is in its simplest form when the numerator and the denominator cannot both be divided by the same number (other than 1).')
      };
    }
  });

  function hundredGrid(box, k) {
    var s = D.box(box, 330, 330);
    D.describe(s, t('Petak 10 \u00d7 10 (100 petak kecil); @k diwarnai', 'A 10 \u00d7 10 grid (100 small squares); @k coloured', { k: N.count(k, 'petak', 'square') }));
    for (var i = 0; i < 100; i++) D.svg('rect', { x: 10 + (i % 10) * 31, y: 10 + Math.floor(i / 10) * 31, width: 31, height: 31, fill: i < k ? '#43a047' : '#fff', stroke: '#667', 'stroke-width': 1.5 }, s);
  }
  N.define('MB4021', {
    title: t('Dari Pecahan ke Desimal', 'Decimals'),
    intro: t('Persepuluhan dan perseratusan dapat ditulis sebagai bilangan desimal.', 'Tenths and hundredths can be written as decimals.'),
    make: function (R) {
      var kind = R.at(0, R.int(0, 2), R.int(1, 2)), num, den, value;
      if (kind === 0 && R.level === 0) {
        // Easy: tenths, also more than one whole, and tenths written as hundredths, halves and fifths.
        var e = R.int(0, 3);
        if (e === 0) { den = 10; num = R.int(1, 9); } else if (e === 1) { den = 10; num = R.int(11, 19); } else if (e === 2) { den = 100; num = 10 * R.int(1, 9); } else { den = R.pick([2, 5]); num = R.int(1, den - 1); }
      } else if (kind === 0) { den = 10; num = R.int(1, 9); } else if (kind === 1) { den = 100; num = R.int(1, 99); if (num % 10 === 0) num += 3; } else { den = R.pick([2, 4, 5]); num = R.int(1, den - 1); }
      value = num / den;
      var to = den === 2 || den === 5 ? 10 : den === 4 ? 100 : den, f = to / den;
      var hundredths = Math.round(value * 100);
      return {
        text: t('Tuliskan $\\frac{@n}{@d}$ sebagai bilangan desimal.', 'Write $\\frac{@n}{@d}$ as a decimal.', { n: num, d: den }),
        visual: hundredths <= 100 ? function (box) { hundredGrid(box, hundredths); } : null,
        input: { kind: 'number', answer: value, decimal: true, traps: den === 100 && num < 10 ? [{ at: num / 10,
          why: t('Perseratusan ditulis di tempat kedua sesudah koma.', 'Hundredths go in the second place after the decimal point.'),
          hint: t('$\\frac{@n}{100} = 0{,}0@n$', '$\\frac{@n}{100} = 0.0@n$', { n: num }) }] : [] },
        hint: t('Ubah dulu menjadi pecahan berpenyebut 10 atau 100. Tulis koma desimal sesudah angka satuan.', 'First change it to a fraction with denominator 10 or 100. The decimal point goes after the ones digit.'),
        solution: [f > 1 ? t('$\\frac{@n}{@d} = \\frac{@n \\times @f}{@d \\times @f} = \\frac{@m}{@t}$', '$\\frac{@n}{@d} = \\frac{@n \\times @f}{@d \\times @f} = \\frac{@m}{@t}$', { n: num, d: den, f: f, m: num * f, t: to })
          : t('Penyebutnya sudah @t.', 'The denominator is already @t.', { t: to }),
        t('$\\frac{@m}{@t} = @v$', '$\\frac{@m}{@t} = @v$', { m: num * f, t: to, v: value })],
        explain: t('Angka pertama sesudah koma adalah persepuluhan, angka kedua adalah perseratusan. Di Indonesia koma dipakai sebagai tanda desimal (0,5), dalam bahasa Inggris titik (0.5).',
          'The first digit after the decimal point is tenths, the second is hundredths. Indonesian uses a comma as the decimal sign (0,5); English uses a point (0.5).')
      };
    }
  });

  N.define('MB4022', {
    title: t('Mengurutkan Bilangan Desimal', 'Ordering Decimals'),
    intro: t('Bandingkan bilangan desimal mulai dari angka paling kiri.', 'Compare decimals starting from the leftmost digit.'),
    make: function (R) {
      if (R.chance(0.5)) {
        var base = R.int(0, R.at(0, 1, 4)), x = Math.round((base + R.int(1, 9) / 10) * 10) / 10;
        return {
          text: t('Letakkan @x pada garis bilangan.', 'Put @x on the number line.', { x: x }),
          input: { kind: 'numberline', min: base, max: base + 1, tick: 0.1, labelEvery: 5, answer: x },
          hint: t('Jarak dari @a ke @b dibagi 10 bagian. Setiap bagian bernilai 0,1.', 'The gap from @a to @b is split into 10 parts. Each part is worth 0.1.', { a: base, b: base + 1 }),
          solution: [t('Setiap garis kecil bernilai $@s$.', 'Each small step is worth $@s$.', { s: 0.1 }),
            t('@k langkah sesudah @a adalah @x.', '@s after @a is @x.', { x: x, k: Math.round((x - base) * 10), a: base, s: N.count(Math.round((x - base) * 10), '', 'step') })],
          explain: t('Pada garis bilangan, bilangan di sebelah kanan selalu lebih besar daripada bilangan di sebelah kiri.', 'On a number line, a number further right is always bigger than a number to its left.')
        };
      }
      var biggest = R.chance(0.5);
      var whole = R.int(0, R.at(1, 3, 9)), d1 = R.int(1, 8);
      var cands = [whole + d1 / 10, whole + (d1 + 1) / 10, whole + d1 / 10 + R.int(1, 9) / 100, whole + (d1 - 1) / 10 + R.int(1, 9) / 100]
        .map(function (v) { return Math.round(v * 100) / 100; });
      cands = cands.filter(function (v, i, a) { return a.indexOf(v) === i; });
      var target = biggest ? Math.max.apply(null, cands) : Math.min.apply(null, cands);
      var o = R.options(target, cands);
      var sorted = cands.slice().sort(function (a, b) { return a - b; });
      var longest = cands.filter(function (v) { return String(v).length === Math.max.apply(null, cands.map(function (c) { return String(c).length; })); });
      return {
        text: biggest ? t('Bilangan mana yang paling besar?', 'Which number is the biggest?') : t('Bilangan mana yang paling kecil?', 'Which number is the smallest?'),
        input: { kind: 'choice', options: o.options.map(function (v) { return { id: N.fmt(v, 'id'), en: N.fmt(v, 'en') }; }), answer: o.answer,
          mistake: function (i) {
            var v = o.options[i];
            if (biggest && longest.indexOf(v) >= 0) return mistake(t('Bilangan dengan lebih banyak angka belum tentu lebih besar.', 'A number with more digits is not always bigger.'),
              t('Tambahkan 0 di belakang agar banyak angkanya sama, lalu bandingkan.', 'Add zeros at the end so that all have the same number of digits, then compare.'));
            if (biggest ? v === sorted[0] : v === sorted[sorted.length - 1]) return mistake(biggest ? t('Itu yang paling kecil.', 'That is the smallest.') : t('Itu yang paling besar.', 'That is the biggest.'),
              t('Baca lagi: soal menanyakan yang paling @w.', 'Read again: the question asks for the @e.', { w: biggest ? t('besar', 'biggest') : t('kecil', 'smallest'), e: biggest ? 'biggest' : 'smallest' }));
            return mistake(t('Bandingkan persepuluhannya dulu, lalu perseratusannya.', 'Compare the tenths first, then the hundredths.'), null);
          } },
        hint: t('Bandingkan bagian bulatnya dulu, lalu persepuluhan, lalu perseratusan. Tambahkan 0 di belakang agar banyak angkanya sama.', 'Compare the whole numbers first, then the tenths, then the hundredths. Add zeros at the end so that all have the same number of digits.'),
        solution: [t('Urutan dari terkecil: @l.', 'In order from smallest: @l.', {
          l: { id: sorted.map(function (v) { return N.fmt(v, 'id'); }).join('; '), en: sorted.map(function (v) { return N.fmt(v, 'en'); }).join('; ') }
        }), t('Jawabannya @v.', 'The answer is @v.', { v: target })],
        explain: t('Bilangan desimal yang lebih panjang belum tentu lebih besar. Misalnya 0,5 = 0,50 lebih besar daripada 0,45.', 'A decimal with more digits is not always bigger. For example 0.5 = 0.50 is bigger than 0.45.')
      };
    }
  });

  N.define('MB4031', {
    title: t('Bilangan Berapa di Dalam Kotak?', 'What Number Is in the Box?'),
    intro: t('Kotak menggantikan bilangan yang belum diketahui.', 'The box stands for a number we do not know yet.'),
    make: function (R) {
      var kind = R.int(0, 3), x, eq, steps, op, k = R.at(0.5, 1, 3);
      if (kind === 0) { x = R.int(5, 60 * k); var a = R.int(5, 40 * k); eq = '\\square + ' + a + ' = ' + (x + a); op = { op: '-', a: x + a, b: a }; steps = [t('$\\square = @c - @a$', '$\\square = @c - @a$', { c: x + a, a: a })]; }
      else if (kind === 1) { x = R.int(3, 40 * k); var c = R.int(5, 50 * k); eq = (x + c) + ' - \\square = ' + c; op = { op: '-', a: x + c, b: c }; steps = [t('$\\square = @b - @c$', '$\\square = @b - @c$', { b: x + c, c: c })]; }
      else if (kind === 2) { x = R.int(2, R.at(5, 10, 12)); var m = R.int(2, R.at(5, 10, 12)); eq = '\\square \\times ' + m + ' = ' + (x * m); op = { op: ':', a: x * m, b: m }; steps = [t('$\\square = @p : @m$', '$\\square = @p \\div @m$', { p: x * m, m: m })]; }
      else { x = R.int(2, R.at(5, 10, 12)); var q = R.int(2, R.at(5, 10, 12)); eq = (x * q) + ' : \\square = ' + q; op = { op: ':', a: x * q, b: q }; steps = [t('$\\square = @p : @q$', '$\\square = @p \\div @q$', { p: x * q, q: q })]; }
      var shown = kind === 3 ? eq.replace(' : ', ' \\div ') : eq;
      return {
        text: { id: N.T(t('Bilangan berapa di dalam kotak? $' + eq + '$'), 'id'), en: N.T(t('Which number goes in the box? $' + shown + '$'), 'en') },
        input: { kind: 'number', answer: x, op: op },
        hint: t('Pakai operasi kebalikannya: penjumlahan dengan pengurangan, perkalian dengan pembagian.', 'Use the inverse operation: addition with subtraction, multiplication with division.'),
        solution: steps.concat([t('$\\square = @x$', '$\\square = @x$', { x: x }), t('Periksa: masukkan @x ke dalam kotak, kedua sisi sama.', 'Check: put @x into the box and both sides match.', { x: x })]),
        explain: t('Kalimat matematika dengan kotak seperti timbangan: nilai kedua sisi tanda = harus sama. Operasi kebalikan membantu menemukan isi kotak.',
          'A number sentence with a box is like a scale: both sides of = must have the same value. Inverse operations help us find what is in the box.')
      };
    }
  });

  N.define('MB4041', {
    title: t('Menghitung Luas dengan Petak', 'Finding Area by Counting Squares'),
    intro: t('Luas adalah banyaknya persegi satuan yang menutupi bangun. Klik petak untuk menandainya.', 'Area is the number of unit squares that cover a shape. Click the squares to mark them.'),
    make: function (R) {
      var W = 8, H = 6, cells = {}, list = [];
      var x = R.int(2, 4), y = R.int(1, 3), target = R.int(R.at(4, 6, 14), R.at(9, 16, 26));
      cells[x + ',' + y] = true; list.push([x, y]);
      while (list.length < target) {
        var b = R.pick(list), d = R.pick([[1, 0], [-1, 0], [0, 1], [0, -1]]), nx = b[0] + d[0], ny = b[1] + d[1];
        if (nx < 0 || ny < 0 || nx >= W || ny >= H || cells[nx + ',' + ny]) continue;
        cells[nx + ',' + ny] = true; list.push([nx, ny]);
      }
      return {
        key: list.map(function (c) { return c.join(','); }).sort().join(';'),
        text: t('Berapa luas bangun yang diwarnai? (1 petak = 1 satuan luas)', 'What is the area of the coloured shape? (1 square = 1 square unit)'),
        visual: function (box) {
          var U = 64, s = D.box(box, W * U + 20, H * U + 20), n = 0;
          D.describe(s, t('Petak @w \u00d7 @h; petak berwarna di setiap baris dari atas: @l', 'A grid of @w \u00d7 @h squares; coloured squares in each row from the top: @l', { w: W, h: H, l: function (l) {
            var rows = [];
            for (var y = 0; y < H; y++) {
              var c = list.filter(function (e) { return e[1] === y; }).length;
              if (c) rows.push(N.T(t('baris @r: @c', 'row @r: @c', { r: y + 1, c: c }), l));
            }
            return rows.join(', ');
          } }));
          for (var i = 0; i < W * H; i++) {
            (function (cx, cy) {
              var on = cells[cx + ',' + cy];
              var r = D.svg('rect', { x: 10 + cx * U, y: 10 + cy * U, width: U, height: U, fill: on ? '#ffcc80' : '#fff', stroke: on ? '#e65100' : '#b0bec5', 'stroke-width': on ? 3 : 1.5, class: on ? 'tap' : '' }, s);
              if (on) r.addEventListener('pointerdown', function (ev) {
                ev.preventDefault();
                if (r.getAttribute('data-n')) return;
                r.setAttribute('data-n', ++n);
                D.text(s, 10 + cx * U + U / 2, 12 + cy * U + U / 2, String(n), { 'font-size': 26, 'font-weight': 'bold' });
              });
            })(i % W, Math.floor(i / W));
          }
        },
        input: { kind: 'number', answer: target, unit: t('satuan luas', 'square units') },
        hint: t('Hitung petak berwarna baris demi baris.', 'Count the coloured squares row by row.'),
        solution: [t('Hitung petak setiap baris, lalu jumlahkan.', 'Count the squares in each row, then add.'), t('Luasnya @n satuan luas.', 'The area is @n square units.', { n: target })],
        explain: t('Luas mengukur seberapa besar permukaan bangun. Satuannya adalah persegi satuan, misalnya $\\text{cm}^2$.', 'Area measures how much surface a shape covers. Its unit is a unit square, for example $\\text{cm}^2$.')
      };
    }
  });

  N.define('MB4042', {
    title: t('Panjang Kali Lebar', 'Length Times Width'),
    intro: t('Luas persegi panjang = panjang × lebar.', 'Area of a rectangle = length × width.'),
    make: function (R) {
      var p = R.int(R.at(3, 3, 8), R.at(8, 15, 20)), l = R.int(2, R.at(6, 10, 15)), findWidth = R.chance(R.at(0.2, 0.35, 0.5));
      // The length is the longer side, as it is drawn.
      if (l > p) { var sw = l; l = p; p = sw; }
      if (l === p) p++;
      var L = p * l;
      var visual = function (box) {
        var sc = Math.min(44, 560 / p, 300 / l), s = D.box(box, p * sc + 180, l * sc + 100);
        D.describe(s, t('Persegi panjang berpetak; sisi atas bertanda @p cm, sisi kiri bertanda @w', 'A rectangle divided into squares; the top side is marked @p cm, the left side @w',
          { p: p, w: findWidth ? '? cm' : l + ' cm' }));
        for (var i = 0; i < p; i++) for (var j = 0; j < l; j++) D.svg('rect', { x: 90 + i * sc, y: 40 + j * sc, width: sc, height: sc, fill: '#e3f2fd', stroke: '#90caf9', 'stroke-width': 1 }, s);
        D.svg('rect', { x: 90, y: 40, width: p * sc, height: l * sc, fill: 'none', stroke: '#1e88e5', 'stroke-width': 5 }, s);
        D.text(s, 90 + p * sc / 2, 20, p + ' cm', { 'font-size': 28 });
        D.text(s, 45, 40 + l * sc / 2, findWidth ? '? cm' : l + ' cm', { 'font-size': 28 });
      };
      if (findWidth) {
        return {
          text: t('Luas persegi panjang @L $\\text{cm}^2$ dan panjangnya @p cm. Berapa lebarnya?', 'A rectangle has an area of @L $\\text{cm}^2$ and a length of @p cm. How wide is it?', { L: L, p: p }),
          visual: visual, input: { kind: 'number', answer: l, unit: 'cm', op: { op: ':', a: L, b: p } },
          hint: t('Lebar = luas : panjang.', 'Width = area ÷ length.'),
          solution: [t('$l = L : p$', '$w = A \\div l$'), t('$l = @L : @p = @l$ cm', '$w = @L \\div @p = @l$ cm', { L: L, p: p, l: l })],
          explain: t('Jika luas dan salah satu sisi diketahui, sisi lainnya didapat dengan pembagian.', 'If the area and one side are known, the other side is found by division.')
        };
      }
      return {
        text: t('Berapa luas persegi panjang dengan panjang @p cm dan lebar @l cm?', 'What is the area of a rectangle @p cm long and @l cm wide?', { p: p, l: l }),
        visual: visual, input: { kind: 'number', answer: L, unit: '$\\text{cm}^2$', op: { op: 'x', a: p, b: l }, traps: [{ at: 2 * (p + l),
          why: t('Itu kelilingnya, bukan luasnya.', 'That is the perimeter, not the area.'), hint: t('Luas = panjang × lebar.', 'Area = length × width.') }] },
        hint: t('Ada @l baris petak, setiap baris berisi @p petak.', 'There are @l rows of squares with @p squares in each row.', { p: p, l: l }),
        solution: [t('$L = p \\times l$', '$A = l \\times w$'), t('$L = @p \\times @l = @L\\ \\text{cm}^2$', '$A = @p \\times @l = @L\\ \\text{cm}^2$', { p: p, l: l, L: L })],
        explain: t('Mengalikan panjang dan lebar sama dengan menghitung semua petak satuan dengan cepat: banyak baris kali isi setiap baris.',
          'Multiplying length by width is a quick way of counting all the unit squares: the number of rows times the squares in each row.')
      };
    }
  });

  var ANGLES = [t('Sudut lancip', 'Acute angle'), t('Sudut siku-siku', 'Right angle'), t('Sudut tumpul', 'Obtuse angle')];
  N.define('MB4051', {
    title: t('Jenis-Jenis Sudut', 'Acute, Right and Obtuse Angles'),
    intro: t('Bandingkan sudut dengan pojok kertas (sudut siku-siku, 90°).', 'Compare the angle with the corner of a sheet of paper (a right angle, 90°).'),
    make: function (R) {
      // Easy: far from a right angle; hard: close to one, and turned further.
      var kind = R.int(0, 2), deg = kind === 0 ? R.int(R.at(20, 20, 65), R.at(50, 75, 82)) : kind === 1 ? 90 : R.int(R.at(130, 105, 98), R.at(165, 165, 115)),
        rot = R.int(-20, 20) * R.at(0.5, 1, 3);
      return {
        key: [kind, deg, rot].join(),
        text: t('Sudut apakah ini?', 'What kind of angle is this?'),
        visual: function (box) {
          var s = D.box(box, 460, 300), cx = 230, cy = 240, L = 190;
          D.describe(s, kind === 1 ? t('Dua garis dari satu titik membentuk sudut yang ditandai kotak kecil', 'Two arms from one point make an angle marked with a small square')
            : t('Dua garis dari satu titik membentuk sudut sekitar @d\u00b0', 'Two arms from one point make an angle of about @d\u00b0', { d: Math.round(deg / 5) * 5 }));
          var a0 = -rot * Math.PI / 180, a1 = -(rot + deg) * Math.PI / 180;
          var p0 = [cx + L * Math.cos(a0), cy + L * Math.sin(a0)], p1 = [cx + L * Math.cos(a1), cy + L * Math.sin(a1)];
          D.svg('path', { d: 'M' + p0.join(' ') + ' L' + cx + ' ' + cy + ' L' + p1.join(' '), fill: 'none', stroke: '#334', 'stroke-width': 7, 'stroke-linecap': 'round' }, s);
          if (kind === 1) {
            var q = 34, u0 = [Math.cos(a0), Math.sin(a0)], u1 = [Math.cos(a1), Math.sin(a1)];
            D.svg('path', { d: 'M' + (cx + q * u0[0]) + ' ' + (cy + q * u0[1]) + ' l' + q * u1[0] + ' ' + q * u1[1] + ' l' + -q * u0[0] + ' ' + -q * u0[1], fill: 'none', stroke: '#e5533d', 'stroke-width': 4 }, s);
          } else {
            D.svg('path', { d: 'M' + (cx + 50 * Math.cos(a0)) + ' ' + (cy + 50 * Math.sin(a0)) + ' A50 50 0 0 0 ' + (cx + 50 * Math.cos(a1)) + ' ' + (cy + 50 * Math.sin(a1)), fill: 'none', stroke: '#e5533d', 'stroke-width': 4 }, s);
          }
          D.svg('circle', { cx: cx, cy: cy, r: 8, fill: '#334' }, s);
        },
        input: { kind: 'choice', options: ANGLES, answer: kind,
          mistake: function (i) {
            if (i === 1) return mistake(t('Sudut siku-siku tepat 90°, seperti pojok kertas. Sudut ini tidak.', 'A right angle is exactly 90°, like the corner of a sheet of paper. This one is not.'),
              t('Letakkan pojok kertas pada sudutnya: pas, lebih kecil, atau lebih besar?', 'Put the corner of a sheet of paper on the angle: does it fit, is it smaller or bigger?'));
            if (kind === 1) return mistake(t('Sudut ini ditandai kotak kecil: itu tanda 90°.', 'This angle is marked with a small square: that means 90°.'),
              t('Kotak kecil pada sudut berarti sudut siku-siku.', 'A small square in the corner means a right angle.'));
            return mistake(i === 0 ? t('Sudut lancip lebih kecil dari 90°. Sudut ini lebih besar.', 'An acute angle is smaller than 90°. This one is bigger.')
              : t('Sudut tumpul lebih besar dari 90°. Sudut ini lebih kecil.', 'An obtuse angle is bigger than 90°. This one is smaller.'),
            t('Lihat bukaan kedua kakinya, bukan panjangnya.', 'Look at how far the two arms open, not how long they are.'));
          } },
        hint: t('Apakah sudutnya lebih kecil, sama dengan, atau lebih besar daripada pojok kertas?', 'Is the angle smaller than, equal to or bigger than the corner of a sheet of paper?'),
        solution: [t('Besar sudut ini sekitar @d°.', 'This angle is about @d°.', { d: Math.round(deg / 5) * 5 }),
          [t('Kurang dari 90°, jadi sudut lancip.', 'Less than 90°, so it is an acute angle.'), t('Tepat 90°, jadi sudut siku-siku.', 'Exactly 90°, so it is a right angle.'),
            t('Lebih dari 90° tetapi kurang dari 180°, jadi sudut tumpul.', 'More than 90° but less than 180°, so it is an obtuse angle.')][kind]],
        explain: t('Sudut lancip < 90°, sudut siku-siku = 90° (ditandai kotak kecil), sudut tumpul antara 90° dan 180°.',
          'Acute angle < 90°, right angle = 90° (marked with a small square), obtuse angle between 90° and 180°.')
      };
    }
  });

  var PETS = [t('Kucing', 'Cats'), t('Anjing', 'Dogs'), t('Ikan', 'Fish'), t('Burung', 'Birds'), t('Kelinci', 'Rabbits')];
  N.define('MB4061', {
    title: t('Hewan Peliharaan di Kelas Kita', 'Pets in Our Class'),
    intro: t('Diagram batang menunjukkan banyak siswa yang memelihara setiap hewan.', 'The bar chart shows how many pupils keep each kind of pet.'),
    make: function (R) {
      var cats = R.shuffle(PETS).slice(0, 4), vals;
      do { vals = cats.map(function () { return R.int(1, R.at(6, 10, 10)); }); } while (vals.filter(function (v) { return v === Math.max.apply(null, vals); }).length > 1);
      var visual = function (box) { D.barChart(box, cats.map(function (c) { return N.T(c); }), vals, { max: 10, step: 1 }); };
      var kind = R.at(R.pick([0, 2]), R.int(0, 3), R.pick([1, 3])), i = R.int(0, 3), j = (i + R.int(1, 3)) % 4;
      if (kind === 0) return {
        text: t('Berapa siswa yang memelihara @c?', 'How many pupils keep @c?', { c: cats[i] }), visual: visual,
        input: { kind: 'number', answer: vals[i] },
        hint: t('Ikuti puncak batang @c ke kiri sampai sumbu tegak.', 'Follow the top of the @c bar across to the scale on the left.', { c: cats[i] }),
        solution: [t('Puncak batang @c sejajar dengan angka @v.', 'The top of the @c bar lines up with @v.', { c: cats[i], v: vals[i] })],
        explain: t('Tinggi batang menunjukkan nilai data. Baca nilainya pada sumbu tegak.', 'The height of a bar shows the value. Read it off the vertical scale.')
      };
      if (kind === 1) {
        var hi = vals[i] >= vals[j] ? i : j, lo = hi === i ? j : i;
        return {
          text: t('Berapa selisih banyak siswa yang memelihara @a dan @b?', 'What is the difference between the number of pupils keeping @a and @b?', { a: cats[hi], b: cats[lo] }), visual: visual,
          input: { kind: 'number', answer: vals[hi] - vals[lo], op: { op: '-', a: vals[hi], b: vals[lo] } },
          hint: t('Baca kedua batang, lalu kurangkan.', 'Read both bars, then subtract.'),
          solution: [t('@a: @x, @b: @y.', '@a: @x, @b: @y.', { a: cats[hi], b: cats[lo], x: vals[hi], y: vals[lo] }), t('$@x - @y = @d$', '$@x - @y = @d$', { x: vals[hi], y: vals[lo], d: vals[hi] - vals[lo] })],
          explain: t('Selisih dua batang adalah beda tinggi keduanya.', 'The difference between two bars is the difference in their heights.')
        };
      }
      if (kind === 2) {
        var top = vals.indexOf(Math.max.apply(null, vals));
        return {
          key: 'top' + cats.map(function (c) { return N.T(c, 'id'); }).join() + vals.join(),
          text: t('Hewan apa yang paling banyak dipelihara?', 'Which pet is kept by the most pupils?'), visual: visual,
          input: { kind: 'choice', options: cats, answer: top },
          hint: t('Cari batang yang paling tinggi.', 'Look for the tallest bar.'),
          solution: [t('Batang tertinggi adalah @c dengan nilai @v.', 'The tallest bar is @c with @v.', { c: cats[top], v: vals[top] })],
          explain: t('Batang tertinggi menunjukkan data terbanyak, batang terpendek data paling sedikit.', 'The tallest bar shows the biggest value; the shortest bar the smallest.')
        };
      }
      var total = vals.reduce(function (a, b) { return a + b; }, 0);
      return {
        text: t('Berapa siswa seluruhnya yang memelihara hewan pada diagram ini?', 'How many pupils in all keep the pets shown in the chart?'), visual: visual,
        input: { kind: 'number', answer: total },
        hint: t('Baca setiap batang, lalu jumlahkan semuanya.', 'Read every bar, then add them all up.'),
        solution: [t('$' + vals.join(' + ') + ' = @t$', '$' + vals.join(' + ') + ' = @t$', { t: total })],
        explain: t('Jumlah seluruh data didapat dengan menjumlahkan nilai semua batang.', 'The total is found by adding the values of all the bars.')
      };
    }
  });
  var PIECE_NAMES = { square: ['keping persegi', 'square piece'], tri: ['keping segitiga', 'triangle piece'], rect2: ['keping persegi panjang', 'rectangle piece'],
    rect3: ['keping persegi panjang panjang', 'long rectangle piece'], bigtri: ['keping segitiga besar', 'big triangle piece'], L3: ['keping bentuk L kecil', 'small L piece'],
    square2: ['keping persegi besar', 'big square piece'] };
  var PIECE_AREA = { square: 1, tri: 0.5, rect2: 2, rect3: 3, bigtri: 2, L3: 3, square2: 4 };
  // "2 keping segitiga, 1 keping persegi panjang": the pieces counted by shape, largest first.
  function pieceList(pieces) {
    var order = [], counts = {};
    pieces.forEach(function (p) { if (!counts[p]) { counts[p] = 0; order.push(p); } counts[p]++; });
    order.sort(function (a, b) { return PIECE_AREA[b] - PIECE_AREA[a]; });
    return function (l) { return order.map(function (p) { return N.T(N.count(counts[p], PIECE_NAMES[p][0], PIECE_NAMES[p][1]), l); }).join(', '); };
  }
  function areaSum(pieces) {
    return function (l) {
      var parts = pieces.slice().sort(function (a, b) { return PIECE_AREA[b] - PIECE_AREA[a]; }).map(function (p) { return N.fmtTex(PIECE_AREA[p], l); });
      return parts.join(' + ');
    };
  }

  N.define('MB4081', {
    title: t('Satu Bangun, Banyak Cara', 'One Shape, Many Ways'),
    intro: t('Sebuah bangun dapat disusun dari kepingan dengan lebih dari satu cara.', 'A shape can be made from pieces in more than one way.'),
    make: function (R) {
      // Easy: rectangles and squares; medium: triangles and corners cut in half too; hard: larger pieces and
      // shapes, and sometimes a way to differ from.
      var opts = { cols: R.at(5, 6, 7), rows: R.at(3, 4, 4), cells: R.int(R.at(4, 5, 7), R.at(6, 8, 10)), halves: R.at(0, 0.3, 0.4),
        shapes: R.at(['rect2', 'rect2', 'square'], ['rect2', 'rect2', 'L3', 'tri', 'square'], ['rect3', 'L3', 'bigtri', 'rect2', 'square2', 'tri']) };
      var task, ways;
      // Only shapes that can be covered in two ways at least.
      do {
        task = N.compose.make(R, opts);
        ways = task.pieces.length < 2 || task.pieces.length > 7 ? [] : N.compose.solve(task, 3);
      } while (ways.length < 2);
      var area = N.compose.area(task), n = task.pieces.length;
      var explain = t('Bangun yang sama dapat disusun dengan cara yang berbeda-beda. Luasnya tetap sama, yaitu jumlah luas semua kepingannya.',
        'The same shape can be put together in different ways. Its area stays the same: the sum of the areas of all its pieces.');
      var sum = t('Luas kepingan: $@s = @a$ petak, sama dengan luas bangun.', 'Area of the pieces: $@s = @a$ squares, the same as the area of the shape.', { s: areaSum(task.pieces), a: area });
      // How many rectangles of two squares cover the shape, where they can.
      if (R.chance(0.2) && area === Math.round(area) && area % 2 === 0 && area <= 10) {
        var dominoes = { cols: task.cols, rows: task.rows, outline: task.outline, pieces: [] };
        for (var d = 0; d < area / 2; d++) dominoes.pieces.push('rect2');
        if (N.compose.solve(dominoes, 1).length) {
          return {
            text: t('Bangun ini akan ditutup hanya dengan keping persegi panjang seukuran 2 petak. Berapa keping yang diperlukan?',
              'This shape is to be covered with rectangle pieces of 2 squares only. How many pieces are needed?'),
            visual: function (box) { N.draw.composeBoard(box, dominoes); },
            input: { kind: 'number', answer: area / 2, op: { op: ':', a: area, b: 2 }, traps: [{ at: area, why: t('Itu luas bangunnya. Setiap keping menutup 2 petak.', 'That is the area of the shape. Each piece covers 2 squares.'),
              hint: t('Bagilah luasnya dengan 2.', 'Divide the area by 2.') }] },
            hint: t('Hitung dulu luas bangun dalam petak.', 'First find the area of the shape in squares.'),
            solution: [t('Luas bangun: @a petak.', 'Area of the shape: @a squares.', { a: area }), t('$@a : 2 = @n$', '$@a \\div 2 = @n$', { a: area, n: area / 2 }),
              t('Jadi diperlukan @n keping persegi panjang.', 'So @p are needed.', { n: area / 2, p: N.count(area / 2, '', 'rectangle piece') })],
            explain: explain
          };
        }
      }
      task.kind = 'compose';
      var example = null;
      if (ways.length >= 3 && R.chance(R.at(0, 0.3, 0.5))) {
        example = ways[R.int(0, ways.length - 1)];
        // The answer shown is another way than the example.
        task.answer = ways.filter(function (w) { return !N.compose.same(task, w, example); })[0];
        task.unlike = example;
      }
      var shown = example;
      return {
        text: example ? t('Sinta menutup bangun ini seperti pada gambar. Tutuplah bangun di papan dengan kepingan yang sama, tetapi dengan cara lain.',
          'Sinta covered this shape as in the picture. Cover the shape on the board with the same pieces, but in another way.')
          : t('Tutup bangun bergaris putus-putus dengan semua kepingan di baki. Ada lebih dari satu cara; setiap cara yang menutup tepat benar.',
            'Cover the dashed shape with all the pieces in the tray. There is more than one way; any way that covers it exactly is right.'),
        visual: example ? function (box) {
          N.draw.composeBoard(box, task, { unit: 50, placements: shown, name: t('Cara Sinta: bangun yang sama, tertutup oleh @l', 'Sinta\u2019s way: the same shape, covered by @l', { l: pieceList(task.pieces) }) });
        } : null,
        input: task,
        hint: example ? t('Cari bagian yang bisa ditutup dengan keping lain atau dengan keping yang diputar.', 'Look for a part that another piece, or a piece turned, could cover.')
          : t('Letakkan dulu keping yang paling besar, lalu isi sisanya.', 'Place the biggest piece first, then fill what is left.'),
        solution: [t('Di baki ada @l.', 'The tray holds @l.', { l: pieceList(task.pieces) }), sum,
          example ? t('Ubah letak atau arah beberapa keping dari cara Sinta, sampai bangun tertutup lagi tanpa celah dan tanpa tumpukan.',
            'Change where some of Sinta\u2019s pieces lie or how they are turned, until the shape is covered again with no gaps and no overlaps.')
            : t('Letakkan keping besar dulu, lalu keping kecil di sisanya, sampai tidak ada celah dan tidak ada tumpukan.',
              'Place the big pieces first, then the small ones in what is left, until there are no gaps and no overlaps.'),
          t('Jadi bangun itu tersusun dari @n keping.', 'So the shape is made of @p.', { n: n, p: N.count(n, '', 'piece') })],
        explain: explain
      };
    }
  });
})();
