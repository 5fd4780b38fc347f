-- Rows of the eight code lists. INSERT IGNORE leaves a code that is already
-- there as it is, so running the file again, or over a database loaded from the
-- central office, changes nothing.
-- The program itself tests: chdkateg '1', '3'; ctelnost '00', '01', '02', '03',
-- '07', '08', '09', '88'; ctechnol '00', '99'; csexsem '0'; cdovvyr '00', '60';
-- chdpovod '0'; cpohlav '00'. The other rows are descriptions for the lists.

-- Insemination technology.
INSERT IGNORE INTO ctechnol (znak_TCHL, popis) VALUES
  ('00', 'inseminácia'),
  ('01', 'inseminácia po synchronizácii ruje'),
  ('02', 'inseminácia v indukovanej ruji'),
  ('10', 'prirodzená plemenitba'),
  ('99', 'embryotransfer');

-- Embryo-transfer technology.
INSERT IGNORE INTO ctprenet (znak_PRET, popis) VALUES
  ('0', 'neuvedená'),
  ('1', 'prenos čerstvého embrya'),
  ('2', 'prenos zmrazeného embrya'),
  ('3', 'prenos vitrifikovaného embrya'),
  ('4', 'prenos embrya získaného in vitro (IVF)');

-- Pregnancy signs: above '06' except '88' counts as pregnant.
INSERT IGNORE INTO ctelnost (znak_TEL, popis) VALUES
  ('00', 'jalová (neteľná)'),
  ('01', 'treba vyšetriť'),
  ('02', 'neteľná - vyradiť pre neplodnosť'),
  ('03', 'neteľná - vyradiť pre ochorenie pohlavných orgánov'),
  ('04', 'potrat'),
  ('07', 'teľná z 01'),
  ('08', 'teľná z 00'),
  ('09', 'teľná'),
  ('88', 'nevyšetrená');

-- Sexed semen: '0' conventional, anything else sexed.
INSERT IGNORE INTO csexsem (znak_SEXS, popis) VALUES
  ('0', 'konvenčné semeno'),
  ('1', 'sexované semeno - jalovičky (X)'),
  ('2', 'sexované semeno - býčky (Y)');

-- Sex of the calf, with the abbreviation shown on the cow card.
INSERT IGNORE INTO cpohlav (znak_POHL, popis, skratka) VALUES
  ('00', 'bez údaja o pohlaví', '-'),
  ('01', 'býček', 'B'),
  ('02', 'jalovička', 'J'),
  ('03', 'dvojčatá - dva býčky', 'BB'),
  ('04', 'dvojčatá - dve jalovičky', 'JJ'),
  ('05', 'dvojčatá - býček a jalovička', 'BJ'),
  ('06', 'trojčatá', 'T'),
  ('07', 'mŕtvo narodené teľa', 'M'),
  ('08', 'potrat', 'P');

-- Cattle category: '1' cow, '3' heifer.
INSERT IGNORE INTO chdkateg (znak_KTG, popis) VALUES
  ('1', 'krava'),
  ('2', 'býk'),
  ('3', 'jalovica'),
  ('4', 'teľa');

-- Origin of the animal: '0' is given to a newly registered animal.
INSERT IGNORE INTO chdpovod (znak_ET, popis) VALUES
  ('0', 'z inseminácie alebo prirodzenej plemenitby'),
  ('1', 'z embryotransferu'),
  ('2', 'z embrya získaného in vitro (IVF)'),
  ('3', 'z dovozu');

-- Reason of culling: '00' not culled, '60' written when a pregnancy check culls.
INSERT IGNORE INTO cdovvyr (dovod_vyr, popis) VALUES
  ('00', 'nevyradená'),
  ('10', 'neplodnosť a poruchy reprodukcie'),
  ('11', 'opakované potraty'),
  ('20', 'choroby vemena'),
  ('30', 'choroby končatín a paznechtov'),
  ('40', 'nízka úžitkovosť'),
  ('50', 'vysoký vek'),
  ('60', 'neteľná pri vyšetrení na teľnosť'),
  ('70', 'metabolické a iné choroby'),
  ('80', 'úhyn'),
  ('81', 'nútená porážka po úraze'),
  ('90', 'predaj na chov'),
  ('99', 'iné dôvody');
