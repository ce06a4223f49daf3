<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="ornaments" tilewidth="128" tileheight="192" tilecount="20" columns="4">
 <image source="../../build/assets/Levels/ornaments.png" width="512" height="960"/>
</tileset>
