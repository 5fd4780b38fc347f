-- The event overviews are kept current cow by cow: after every write only the
-- rows of the touched cows that differ from what they should be are deleted
-- and written. InnoDB keeps each cow's rows together (the primary key begins
-- with the cow), so that reads and writes the few pages of those cows; the
-- keyed Aria tables spent seconds on the same rows of a national herd. The
-- key is the row's own: an insemination (cow, date, re-insemination order)
-- or a calving (cow, date) of the time line.
--
-- The tables are made empty: the new version of the overviews rebuilds them
-- at the next start.
DROP TABLE IF EXISTS t_VprBykIns;
DROP TABLE IF EXISTS t_prBykIns;

CREATE TABLE t_VprBykIns (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14) NOT NULL,
  datum DATE NOT NULL,
  typ CHAR(1) NOT NULL,
  por_insem DOUBLE,
  zn_REinsem CHAR(2),
  por_REinsem DOUBLE NOT NULL,
  znak_KTG CHAR(1),
  byk_lin VARCHAR(3),
  byk_reg CHAR(3),
  technik CHAR(6),
  znak_TCHL CHAR(2),
  znak_SEXS CHAR(1),
  znak_TEL CHAR(2),
  dodavatel_spol CHAR(2),
  dodavatel_str CHAR(3),
  cena_ukon DOUBLE,
  cena_davka DOUBLE,
  dat_vstupu DATE,
  ET_matka VARCHAR(14),
  ET_znak CHAR(1),
  por_lakt DOUBLE,
  znak_pohl CHAR(2),
  PRIMARY KEY (cis_plem, datum, typ, por_REinsem),
  KEY t_vprbykins_herd (krok, podn, chom)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- The insemination rows of the time line, the input of the insemination overview.
CREATE TABLE t_prBykIns (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14) NOT NULL,
  dat_insem DATE NOT NULL,
  por_insem DOUBLE,
  zn_REinsem CHAR(2),
  por_REinsem DOUBLE NOT NULL,
  znak_KTG CHAR(1),
  byk_lin VARCHAR(3),
  byk_reg CHAR(3),
  technik CHAR(6),
  znak_TCHL CHAR(2),
  znak_SEXS CHAR(1),
  znak_TEL CHAR(2),
  ET_matka VARCHAR(14),
  znak_PRET CHAR(1),
  dodavatel_spol CHAR(2),
  dodavatel_str CHAR(3),
  cena_ukon DOUBLE,
  cena_davka DOUBLE,
  dat_otel DATE,
  dat_vstupu DATE,
  PRIMARY KEY (cis_plem, dat_insem, por_REinsem),
  KEY t_prbykins_herd (krok, podn, chom)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;
