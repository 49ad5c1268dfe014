-- Board database: the permanent tables and views of a pedalboard's own state.
--
-- Column names and the column order of scFxState, sensorState and
-- globalSensorMap are fixed: the board scripts copy those tables with SELECT *.
-- Every row that belongs to a board goes with it when the board is deleted
-- (ON DELETE CASCADE, and a trigger for sensorState, whose global type-5
-- values are kept under board 1 and must outlive that board).

------------------------------------------------------------------------------
-- Product catalogue: effect types, presets, artists, slots, sensors
------------------------------------------------------------------------------

CREATE TABLE artist (
    pk_artistId TEXT    NOT NULL PRIMARY KEY,
    artistName  TEXT    NOT NULL
);

-- singleton is the text 'TRUE' or 'FALSE'; readers compare it with "TRUE".
-- fk_defaultSc has no foreign key: an effect type whose default preset is not
-- stored is simply left out of the effect list.
CREATE TABLE scFx (
    pk_scFxId            INTEGER NOT NULL PRIMARY KEY,
    scFxName             TEXT    NOT NULL,
    shortName            TEXT    NOT NULL,
    typeName             TEXT    NOT NULL,
    fk_defaultSc         TEXT,
    singleton            TEXT    NOT NULL DEFAULT 'FALSE',
    fk_switchBehaviourId INTEGER NOT NULL DEFAULT 2,
    showEditParameters   INTEGER NOT NULL DEFAULT 1,
    showScList           INTEGER NOT NULL DEFAULT 1,
    showInScFxList       INTEGER NOT NULL DEFAULT 1,
    hasTapTempo          INTEGER NOT NULL DEFAULT 0
);

-- scData: signed 32-bit words, 4 bytes each, most significant byte first.
CREATE TABLE sonocraft (
    pk_scId     TEXT    NOT NULL PRIMARY KEY,
    fk_scFxId   INTEGER NOT NULL REFERENCES scFx(pk_scFxId),
    fk_artistId TEXT    NOT NULL REFERENCES artist(pk_artistId),
    scName      TEXT    NOT NULL,
    scData      BLOB,
    showInList  INTEGER NOT NULL DEFAULT 1,
    builtIn     INTEGER NOT NULL DEFAULT 0,
    created     TEXT    NOT NULL DEFAULT (DATETIME('now')),
    updated     TEXT    NOT NULL DEFAULT (DATETIME('now')),
    deleted     INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX sonocraft_byEffectType ON sonocraft(fk_scFxId, builtIn, scName);

-- The slots of the product, numbered from 0; chainOrder is the default
-- position in the signal chain.
CREATE TABLE slot (
    slot       INTEGER NOT NULL PRIMARY KEY,
    chainOrder INTEGER NOT NULL
);

-- Auxiliary effect slots and their defaults. Their ids share the number space
-- of slot numbers in globalSensorMap, so they do not overlap the slots.
CREATE TABLE auxFx (
    slotId                  INTEGER NOT NULL PRIMARY KEY,
    defaultAfterSlotInChain INTEGER NOT NULL,
    defaultpriority         INTEGER NOT NULL DEFAULT 0,
    defaultFollowScFx       INTEGER NOT NULL DEFAULT -1,
    defaultFollowType       INTEGER NOT NULL DEFAULT 0,
    fk_scId                 TEXT    NOT NULL REFERENCES sonocraft(pk_scId)
);

-- The sensors (controls) of the product, by id and sensor type. Values and
-- mappings of sensors not listed here are refused.
CREATE TABLE sensor (
    pk_sensorId   INTEGER NOT NULL,
    pk_sensorType INTEGER NOT NULL,
    name          TEXT    NOT NULL,
    PRIMARY KEY (pk_sensorId, pk_sensorType)
);

CREATE TABLE scFxSensorLabel (
    fk_scFxId     INTEGER NOT NULL REFERENCES scFx(pk_scFxId) ON DELETE CASCADE,
    fk_sensorId   INTEGER NOT NULL,
    fk_sensorType INTEGER NOT NULL,
    label         TEXT    NOT NULL,
    PRIMARY KEY (fk_scFxId, fk_sensorId, fk_sensorType),
    FOREIGN KEY (fk_sensorId, fk_sensorType) REFERENCES sensor(pk_sensorId, pk_sensorType)
);

------------------------------------------------------------------------------
-- Boards and their per-slot state
------------------------------------------------------------------------------

-- Board numbers are unique; 9999 is the parking number of the move scripts.
CREATE TABLE board (
    pk_boardId     INTEGER NOT NULL PRIMARY KEY,
    boardName      TEXT    NOT NULL DEFAULT '',
    boardNumber    INTEGER NOT NULL UNIQUE,
    lastSlotEdited INTEGER NOT NULL DEFAULT 0,
    tapTempo       INTEGER NOT NULL DEFAULT 120
);

-- Exactly one row. The current board cannot be deleted while it is current.
CREATE TABLE systemState (
    pk_systemStateId  INTEGER NOT NULL PRIMARY KEY CHECK (pk_systemStateId = 1),
    fk_boardId        INTEGER REFERENCES board(pk_boardId),
    bypassMode        INTEGER NOT NULL DEFAULT 0,
    monoStereoMode    INTEGER NOT NULL DEFAULT 0,
    exprPedalInserted INTEGER NOT NULL DEFAULT 0,
    extLoopInserted   INTEGER NOT NULL DEFAULT 0,
    tapTempo          INTEGER NOT NULL DEFAULT 120
);

CREATE TRIGGER systemState_keepTheRow BEFORE DELETE ON systemState
BEGIN
    SELECT RAISE(ABORT, 'systemState keeps exactly one row');
END;

-- Column order fixed (copied with SELECT *).
CREATE TABLE scFxState (
    fk_boardId         INTEGER NOT NULL REFERENCES board(pk_boardId) ON DELETE CASCADE,
    fk_scId            TEXT    NOT NULL REFERENCES sonocraft(pk_scId),
    slot               INTEGER NOT NULL REFERENCES slot(slot),
    chainPosition      INTEGER NOT NULL,
    squeezeDisabled    BOOLEAN NOT NULL DEFAULT 0,
    fk_switchBehaviour INTEGER NOT NULL DEFAULT 2,
    tapTempo           INTEGER NOT NULL DEFAULT 0,
    tempo              INTEGER NOT NULL DEFAULT 120,
    tempoSync          INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (fk_boardId, slot)
);

CREATE INDEX scFxState_bySonocraft ON scFxState(fk_scId);

CREATE TABLE auxFxState (
    fk_boardId       INTEGER NOT NULL REFERENCES board(pk_boardId) ON DELETE CASCADE,
    auxSlotId        INTEGER NOT NULL REFERENCES auxFx(slotId),
    afterSlotInChain INTEGER NOT NULL,
    priority         INTEGER NOT NULL DEFAULT 0,
    followScFx       INTEGER NOT NULL DEFAULT -1,
    followType       INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (fk_boardId, auxSlotId)
);

-- Column order fixed (copied with SELECT *). Type 5 values are global: they
-- live under board 1, slot 0, and survive the deletion of board 1.
CREATE TABLE sensorState (
    fk_sensorId   INTEGER NOT NULL,
    sensorValue   INTEGER NOT NULL,
    fk_boardId    INTEGER NOT NULL,
    fk_slot       INTEGER NOT NULL,
    fk_sensorType INTEGER NOT NULL,
    PRIMARY KEY (fk_boardId, fk_slot, fk_sensorType, fk_sensorId),
    FOREIGN KEY (fk_sensorId, fk_sensorType) REFERENCES sensor(pk_sensorId, pk_sensorType)
);

-- Column order fixed (copied with SELECT *). A global sensor may drive several
-- sensors of one slot; the sensor types are not part of the key, so writing a
-- mapping replaces one of other types.
CREATE TABLE globalSensorMap (
    fk_boardId            INTEGER NOT NULL REFERENCES board(pk_boardId) ON DELETE CASCADE,
    fk_slotId             INTEGER NOT NULL,
    fk_globalSensorId     INTEGER NOT NULL,
    fk_globalSensorTypeId INTEGER NOT NULL,
    fk_sensorId           INTEGER NOT NULL,
    fk_sensorType         INTEGER NOT NULL,
    PRIMARY KEY (fk_boardId, fk_slotId, fk_globalSensorId, fk_sensorId),
    FOREIGN KEY (fk_globalSensorId, fk_globalSensorTypeId) REFERENCES sensor(pk_sensorId, pk_sensorType),
    FOREIGN KEY (fk_sensorId, fk_sensorType) REFERENCES sensor(pk_sensorId, pk_sensorType)
);

CREATE TABLE boardUserScState (
    fk_boardId INTEGER NOT NULL REFERENCES board(pk_boardId) ON DELETE CASCADE,
    fk_scId    TEXT    NOT NULL REFERENCES sonocraft(pk_scId) ON DELETE CASCADE,
    slot       INTEGER NOT NULL,
    UNIQUE (fk_boardId, fk_scId, slot)
);

CREATE TRIGGER board_deleteSensorState AFTER DELETE ON board
BEGIN
    DELETE FROM sensorState WHERE fk_boardId = OLD.pk_boardId AND fk_sensorType <> 5;
END;

-- At most one row (setting an override empties the table first).
CREATE TABLE scOverride (
    slot     INTEGER NOT NULL,
    fk_scId  TEXT    NOT NULL REFERENCES sonocraft(pk_scId) ON DELETE CASCADE,
    scIsTemp INTEGER NOT NULL DEFAULT 0
);

------------------------------------------------------------------------------
-- Settings, system information, MIDI program-change maps
------------------------------------------------------------------------------

CREATE TABLE settingsGroup (
    pk_groupId INTEGER NOT NULL PRIMARY KEY,
    name       TEXT    NOT NULL UNIQUE,
    readOnly   INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE settingsUnit (
    pk_settingsUnitId INTEGER NOT NULL PRIMARY KEY,
    unit              TEXT    NOT NULL
);

CREATE TABLE settingsValueType (
    pk_settingsValueTypeId INTEGER NOT NULL PRIMARY KEY,
    valueType              TEXT    NOT NULL
);

CREATE TABLE settings (
    pk_settingsId          TEXT    NOT NULL PRIMARY KEY,
    value                  TEXT    NOT NULL DEFAULT '',
    readOnly               INTEGER NOT NULL DEFAULT 0,
    rangeMin               TEXT    NOT NULL DEFAULT '',
    rangeMax               TEXT    NOT NULL DEFAULT '',
    descriptionShort       TEXT    NOT NULL DEFAULT '',
    descriptionLong        TEXT    NOT NULL DEFAULT '',
    fk_groupId             INTEGER NOT NULL REFERENCES settingsGroup(pk_groupId),
    fk_settingsUnit        INTEGER REFERENCES settingsUnit(pk_settingsUnitId),
    fk_settingsValueTypeId INTEGER REFERENCES settingsValueType(pk_settingsValueTypeId)
);

CREATE TABLE settingsAllowedValues (
    fk_settingsId TEXT    NOT NULL REFERENCES settings(pk_settingsId) ON DELETE CASCADE,
    value         TEXT    NOT NULL,
    name          TEXT    NOT NULL,
    `order`       INTEGER NOT NULL,
    PRIMARY KEY (fk_settingsId, value)
);

CREATE TABLE systemInfo (
    systemInfoKey   TEXT NOT NULL PRIMARY KEY,
    systemInfoValue TEXT NOT NULL DEFAULT ''
);

-- A received program change recalls a group, board and slot.
CREATE TABLE midiPcMappingsIn (
    pcValue    INTEGER NOT NULL PRIMARY KEY,
    groupId    INTEGER NOT NULL,
    fk_boardId INTEGER NOT NULL,
    fk_slot    INTEGER NOT NULL
);

-- Recalling a group, board and slot sends a program change.
CREATE TABLE midiPcMappingsOut (
    groupId    INTEGER NOT NULL,
    fk_boardId INTEGER NOT NULL,
    fk_slot    INTEGER NOT NULL,
    pcValue    INTEGER NOT NULL,
    PRIMARY KEY (groupId, fk_boardId, fk_slot)
);

------------------------------------------------------------------------------
-- Views
------------------------------------------------------------------------------

-- Numbers continue after the highest one, so that boards created in turn keep
-- their number equal to their id.
CREATE VIEW nextBoardNumber AS
SELECT IFNULL(MAX(boardNumber), 0) + 1 AS availableNumber
FROM board
WHERE boardNumber <> 9999;

-- Neighbours of the current board in the board order, wrapping at the ends:
-- up is the next lower number (from the first board, the last one), down the
-- next higher number (from the last board, the first one). With one board
-- both name that board itself.
CREATE VIEW sortOrderUp AS
SELECT IFNULL(
    (SELECT MAX(boardNumber) FROM board WHERE boardNumber < current.boardNumber),
    (SELECT MAX(boardNumber) FROM board)) AS newOrder
FROM board AS current
WHERE current.pk_boardId = (SELECT fk_boardId FROM systemState);

CREATE VIEW sortOrderDown AS
SELECT IFNULL(
    (SELECT MIN(boardNumber) FROM board WHERE boardNumber > current.boardNumber),
    (SELECT MIN(boardNumber) FROM board)) AS newOrder
FROM board AS current
WHERE current.pk_boardId = (SELECT fk_boardId FROM systemState);

-- Every board slot with its preset and effect type; the views below read it.
CREATE VIEW slotSonocraftInfo AS
SELECT st.fk_boardId         AS boardId,
       st.slot               AS slot,
       st.chainPosition      AS chainPosition,
       st.fk_switchBehaviour AS switchBehaviourId,
       st.tapTempo           AS tapTempo,
       st.tempoSync          AS tempoSync,
       sc.pk_scId            AS scId,
       sc.scName             AS scName,
       sc.scData             AS scData,
       sc.fk_artistId        AS artistId,
       fx.pk_scFxId          AS scFxId,
       fx.shortName          AS scFxShortName,
       fx.typeName           AS scFxTypeName,
       fx.singleton          AS singleton,
       fx.hasTapTempo        AS hasTapTempo,
       fx.showEditParameters AS showEditParameters,
       fx.showScList         AS showScList
FROM scFxState AS st
JOIN sonocraft AS sc ON sc.pk_scId = st.fk_scId
JOIN scFx AS fx ON fx.pk_scFxId = sc.fk_scFxId;

CREATE VIEW chainsForSlots AS
SELECT boardId, scFxId, scId, slot, chainPosition, singleton
FROM slotSonocraftInfo
ORDER BY boardId, slot;

CREATE VIEW chainsForAuxFxSlots AS
SELECT ax.fk_boardId       AS boardId,
       sc.fk_scFxId        AS scFxId,
       sc.pk_scId          AS scId,
       ax.auxSlotId        AS auxSlotId,
       ax.priority         AS priority,
       ax.afterSlotInChain AS afterSlotInChain,
       ax.followScFx       AS followScFx,
       ax.followType       AS followType,
       st.chainPosition    AS slotChainPosition,
       fx.singleton        AS singleton
FROM auxFxState AS ax
JOIN auxFx AS def ON def.slotId = ax.auxSlotId
JOIN sonocraft AS sc ON sc.pk_scId = def.fk_scId
JOIN scFx AS fx ON fx.pk_scFxId = sc.fk_scFxId
LEFT JOIN scFxState AS st ON st.fk_boardId = ax.fk_boardId AND st.slot = ax.afterSlotInChain
ORDER BY ax.fk_boardId, ax.auxSlotId;

CREATE VIEW currentBoardSlotInfo AS
SELECT boardId AS fk_boardId, scFxId AS fk_scFxId, scId AS fk_scId, slot, chainPosition, singleton
FROM slotSonocraftInfo
WHERE boardId = (SELECT fk_boardId FROM systemState)
ORDER BY slot;

CREATE VIEW lastSlotEditedInfo AS
SELECT info.boardId AS fk_boardId, info.scFxId AS pk_scFxId, info.scId AS pk_scId, info.slot, info.singleton
FROM slotSonocraftInfo AS info
JOIN board AS b ON b.pk_boardId = info.boardId
WHERE info.boardId = (SELECT fk_boardId FROM systemState)
  AND info.slot = b.lastSlotEdited;

CREATE VIEW sonocraftsForBoards AS
SELECT boardId, slot, scId, scData
FROM slotSonocraftInfo
ORDER BY boardId, slot;

-- One row per board slot and sensor type: sensorValue is sensor 0 of that type.
CREATE VIEW scFxInfoForBoards AS
SELECT info.boardId,
       b.boardName,
       info.scFxShortName,
       info.scFxTypeName,
       info.scFxId,
       info.scName,
       info.scId,
       a.artistName,
       info.slot,
       info.chainPosition,
       ss.sensorValue,
       info.switchBehaviourId,
       info.hasTapTempo,
       info.tapTempo,
       info.tempoSync,
       info.singleton,
       ss.fk_sensorType AS sensorType
FROM slotSonocraftInfo AS info
JOIN board AS b ON b.pk_boardId = info.boardId
JOIN sensorState AS ss ON ss.fk_boardId = info.boardId AND ss.fk_slot = info.slot AND ss.fk_sensorId = 0
LEFT JOIN artist AS a ON a.pk_artistId = info.artistId
ORDER BY info.boardId, info.slot;

CREATE VIEW scFxUiSettings AS
SELECT scFxId, scId, boardId, slot, showEditParameters, showScList
FROM slotSonocraftInfo;
